/*
 * Checks one expectation against a JSON document. checkExpectation has a PathWalk follow the path,
 * compares the value found with the expected one, and returns an empty string on success or a
 * message on failure. The walk holds pointers into the caller's document and copies just the value
 * it ends on, so the document must stay unchanged meanwhile.
 */
#include "app/script_expect.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "state/asset_ids.h"

namespace app {

namespace {

constexpr std::size_t kMaxShownValueBytes = 1000;

// A selection is plain text, so the element's own type decides how it is compared. Strings must
// match exactly, numbers match by value, so [x=5.0] finds 5, and the rest match their JSON text,
// such as true or null.
bool fieldReads(const nlohmann::json& element, const std::string& field, const std::string& wanted) {
    if (!element.is_object()) return false;
    const auto it = element.find(field);
    if (it == element.end()) return false;
    if (it->is_string()) return it->get_ref<const std::string&>() == wanted;
    if (it->is_number()) {
        double number = 0;
        const auto [end, ec] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
        return ec == std::errc() && end == wanted.data() + wanted.size() && it->get<double>() == number;
    }
    return it->dump() == wanted;
}

// Walks a path one step at a time. `m_selection` is set while the last step
// was a [FIELD=VALUE] selection that no key or index has resolved yet.
class PathWalk {
public:
    PathWalk(const nlohmann::json& root, const std::string& path) : m_node(&root), m_path(path) {}

    // For "labels[text=GO].x" the key moves to the array, the brackets gather the matching
    // elements, and the key x first needs that selection to hold exactly one. An empty path gives
    // the root.
    PathLookup run() {
        std::size_t i = 0;
        while (i < m_path.size()) {
            if (m_path[i] == '.') {
                ++i;
            } else if (m_path[i] == '[') {
                const std::size_t close = m_path.find(']', i);
                if (close == std::string::npos) return missing();
                const std::string inside = m_path.substr(i + 1, close - i - 1);
                i = close + 1;
                const bool selecting = inside.find('=') != std::string::npos;
                if (selecting) m_selectedUpTo = i;
                if (!(selecting ? select(inside) : index(inside))) return failed();
            } else {
                const std::size_t end = std::min(m_path.find_first_of(".[", i), m_path.size());
                const std::string key = m_path.substr(i, end - i);
                i = end;
                // "length" of an array is its size, so scripts can count requests.
                if (key == "length" && i == m_path.size()) {
                    // Counted before the selection is resolved, so that none or several matches
                    // give a number rather than an error. Without a selection or an array,
                    // "length" is looked up like another key.
                    if (m_selection) return {nlohmann::json(m_selection->size()), ""};
                    if (m_node->is_array()) return {nlohmann::json(m_node->size()), ""};
                }
                // The order matters: resolving moves m_node to the chosen element, and the const
                // operator[] below needs a key that exists.
                if (!resolveSelection() || !m_node->is_object() || !m_node->contains(key)) return failed();
                m_node = &(*m_node)[key];
            }
        }
        // A path that ends in a selection gives a value only when one element matched.
        if (!resolveSelection()) return failed();
        return {*m_node, ""};
    }

private:
    bool select(const std::string& inside) {
        const std::size_t equals = inside.find('=');
        const std::string field = inside.substr(0, equals);
        std::string wanted = inside.substr(equals + 1);
        // @name reads the picture of that name (state/asset_ids.h).
        if (wanted.starts_with('@')) {
            const std::optional<std::string_view> picture =
                asset::pictureNamed(std::string_view(wanted).substr(1));
            if (!picture) {
                m_problem = quoteWord(wanted) + " names no picture";
                return false;
            }
            wanted = std::string(*picture);
        }
        std::vector<const nlohmann::json*> chosen;
        // A second selection narrows the first, so [a=1][b=2] keeps elements that match both.
        // Finding nothing is still a success here, which lets a following "length" read 0.
        if (m_selection) {
            for (const nlohmann::json* element : *m_selection)
                if (fieldReads(*element, field, wanted)) chosen.push_back(element);
        } else {
            if (!m_node->is_array()) return false;
            for (const nlohmann::json& element : *m_node)
                if (fieldReads(element, field, wanted)) chosen.push_back(&element);
        }
        m_selection = std::move(chosen);
        return true;
    }

    bool index(const std::string& digits) {
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size()) return false;
        // After a selection the index counts among the matches: [kind=a][1] is the second match,
        // wherever it stands in the array. Indexes start at 0.
        if (m_selection) {
            if (n >= m_selection->size()) return false;
            m_node = (*m_selection)[n];
            m_selection.reset();
            return true;
        }
        if (!m_node->is_array() || n >= m_node->size()) return false;
        m_node = &(*m_node)[n];
        return true;
    }

    bool resolveSelection() {
        if (!m_selection) return true;
        // The selection is left in place on failure, because failed() reads its size for the
        // message.
        if (m_selection->size() != 1) return false;
        m_node = m_selection->front();
        m_selection.reset();
        return true;
    }

    PathLookup missing() const { return {std::nullopt, shownWord(m_path) + " is not in the last output"}; }

    // A failed step inside a selection says how many elements it held.
    PathLookup failed() const {
        // A problem noted by select() is more exact than the general messages, so it goes first.
        if (!m_problem.empty()) return {std::nullopt, m_problem};
        if (!m_selection) return missing();
        const std::string selected = shownWord(m_path.substr(0, m_selectedUpTo));
        if (m_selection->empty()) return {std::nullopt, selected + " selects nothing in the last output"};
        return {std::nullopt, selected + " selects " + std::to_string(m_selection->size()) + " elements"};
    }

    const nlohmann::json* m_node;
    const std::string& m_path;
    std::optional<std::vector<const nlohmann::json*>> m_selection;
    std::size_t m_selectedUpTo = 0;
    std::string m_problem;
};

bool compareValues(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    // Ordering is defined here for numbers alone; with other types the check fails. Equality above
    // accepts all types.
    if (!actual.is_number() || !expected.is_number()) return false;
    const double a = actual.get<double>();
    const double b = expected.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    // Just ">=" is left, as parseExpect lets no other operators through.
    return a >= b;
}

}  // namespace

PathLookup lookupPath(const nlohmann::json& root, const std::string& path) {
    return PathWalk(root, path).run();
}

std::string checkExpectation(const nlohmann::json& last, const ExpectCommand& expect) {
    const PathLookup actual = lookupPath(last, expect.path);
    if (!actual.value) return actual.problem;
    if (compareValues(*actual.value, expect.op, expect.value)) return "";
    // What the script said is cut like any echoed word; what the game holds
    // is kept longer, since it is what a failing check is read for.
    return "expected " + shownWord(expect.path) + " " + expect.op + " " + shownWord(expect.value.dump()) +
           ", got " + shownWord(actual.value->dump(), kMaxShownValueBytes);
}

}  // namespace app
