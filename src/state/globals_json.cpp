/*
 * Builds the dump by expanding the table of globals, with the overloads of value() choosing each
 * type's JSON form.
 */
#include "state/globals_json.h"

#include "state/globals.h"

namespace {

nlohmann::json value(int v) { return v; }
nlohmann::json value(bool v) { return v ? 1 : 0; }
nlohmann::json value(unsigned char v) { return static_cast<int>(v); }
nlohmann::json value(const std::string& v) { return v; }

template <typename T, std::size_t N>
nlohmann::json value(const T (&array)[N]) {
    nlohmann::json out = nlohmann::json::array();
    // Overload choice per element turns a bool array into 0s and 1s.
    for (const T& element : array) out.push_back(value(element));
    return out;
}

}  // namespace

nlohmann::json globalsToJson() {
    nlohmann::json out = nlohmann::json::object();
// The variadic tail swallows start, or size and start, so one macro serves scalars and arrays.
#define ZUMPEL_DUMP(type, name, ...) out[#name] = value(name);
    ZUMPEL_GLOBALS(ZUMPEL_DUMP, ZUMPEL_DUMP)
#undef ZUMPEL_DUMP
    return out;
}
