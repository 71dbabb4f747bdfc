#include "pack.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "art/styles.h"
#include "audio/sounds.h"
#include "paint/canvas.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Writes go to a temporary name first, so an interrupted build never leaves
// a torn file under the real name.
std::string tempName(const fs::path& target) { return target.string() + ".part"; }

// Overwriting is allowed so that a ".part" file left by an interrupted run does not block the next
// one. The temporary file lies in the target's own directory, which keeps the rename within one
// file system.
std::string copyInto(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, tempName(to), fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + from.string() + ": " + ec.message();
    fs::rename(tempName(to), to, ec);
    if (ec) return "cannot rename into " + to.string() + ": " + ec.message();
    return "";
}

// Takes the entry by value because src is rewritten below and the caller's entry must stay as it
// is.
std::string drawPicture(ManifestEntry entry, const fs::path& target, const std::string& sourceDir) {
    // A picture drawn from a source file finds it below the sources directory.
    if (auto src = entry.params.find("src"); src != entry.params.end()) {
        src->second = (fs::path(sourceDir) / src->second).string();
    }
    const StyleTable& styles = pictureStyles();
    auto style = styles.find(entry.style);
    if (!entry.hasSize()) return "a picture needs a size";
    Canvas canvas(entry.width, entry.height);
    try {
        style->second(canvas, entry);
        // Muting works on finished pixels, so it has to follow the drawing.
        if (entry.param("muted") == "1") mutePicture(canvas);
    } catch (const StyleError& e) {
        return e.what();
    }
    if (!canvas.savePng(tempName(target))) return "cannot write " + target.string();
    std::error_code ec;
    fs::rename(tempName(target), target, ec);
    if (ec) return "cannot rename into " + target.string() + ": " + ec.message();
    return "";
}

}  // namespace

std::vector<std::string> checkStyles(const std::vector<ManifestEntry>& entries) {
    std::vector<std::string> errors;
    for (const ManifestEntry& e : entries) {
        bool known = e.style == "font" || e.style == "copy" || isSoundStyle(e.style) ||
                     pictureStyles().count(e.style) > 0;
        if (!known) errors.push_back("line " + std::to_string(e.line) + ": unknown style " + e.style);
    }
    return errors;
}

std::string buildAsset(const ManifestEntry& entry, const PackOptions& options) {
    fs::path target = fs::path(options.outDir) / entry.path;
    std::error_code ec;
    // Several threads may ask for the same directory; one that already exists is not an error.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
    if (entry.style == "font") return copyInto(options.fontPath, target);
    if (entry.style == "copy") {
        auto it = entry.params.find("src");
        if (it == entry.params.end()) return "style copy needs src=";
        return copyInto(fs::path(options.sourceDir) / it->second, target);
    }
    if (isSoundStyle(entry.style)) {
        std::string error = writeSound(entry, tempName(target));
        if (!error.empty()) return error;
        fs::rename(tempName(target), target, ec);
        return ec ? "cannot rename into " + target.string() + ": " + ec.message() : "";
    }
    return drawPicture(entry, target, options.sourceDir);
}

std::vector<std::string> buildPack(const std::vector<ManifestEntry>& entries, const PackOptions& options) {
    // Long jobs first (music, big sheets), so no thread is left with one at the end.
    std::vector<const ManifestEntry*> order;
    for (const ManifestEntry& e : entries) order.push_back(&e);
    auto cost = [](const ManifestEntry* e) {
        // Music is tested first so that it ranks above the other sounds. A picture costs its pixel
        // count, 41800 for 380x110, and an entry of size "-" that is no sound costs 0 and goes
        // last.
        if (e->style == "music") return 1e9;
        if (isSoundStyle(e->style)) return 1e8;
        return static_cast<double>(e->width) * e->height;
    };
    // The stable sort keeps manifest order among entries of equal cost.
    std::stable_sort(order.begin(), order.end(),
                     [&](const ManifestEntry* a, const ManifestEntry* b) { return cost(a) > cost(b); });

    std::atomic<size_t> next{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        // The atomic counter hands each index to one thread only. With three entries and two
        // threads, 0, 1 and 2 are built, and the draws of 3 and 4 end the loops.
        for (size_t i = next++; i < order.size(); i = next++) {
            std::string error = buildAsset(*order[i], options);
            if (!error.empty()) {
                // The lock covers only the error list; the building itself runs outside it.
                std::lock_guard lock(errorsMutex);
                errors.push_back("line " + std::to_string(order[i]->line) + " (" + order[i]->path +
                                 "): " + error);
            }
        }
    };
    // hardware_concurrency() may return 0 when the number is not known, hence the minimum of one
    // thread.
    unsigned count = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < count; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    std::sort(errors.begin(), errors.end());
    return errors;
}

}  // namespace assetgen
