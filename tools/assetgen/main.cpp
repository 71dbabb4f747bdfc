// assetgen: draws the game's pictures, synthesises its sounds and copies its
// font and text catalogues, as listed in the asset manifest; pictures with
// words once per language.
//
//   assetgen --manifest assets/manifest --sources assets --font FONT --out build/assets
//            [--only PATH]... [--threads N]

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "manifest.h"
#include "pack.h"
#include "paint/text.h"

namespace {

// Returns 2 for main to pass on as the exit status, which keeps a wrong command line apart from
// the 1 of an unreadable manifest, a bad entry or a failed asset.
int usage(const char* message) {
    std::fprintf(stderr,
                 "assetgen: %s\n"
                 "usage: assetgen --manifest FILE --sources DIR --font FILE --out DIR [--only PATH]... "
                 "[--threads N]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath;
    assetgen::PackOptions options;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Options come in pairs, and this test runs before the name is looked at, so a lone
        // unknown word at the end is reported as a missing value.
        if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--manifest") {
            manifestPath = value;
        } else if (arg == "--sources") {
            options.sourceDir = value;
        } else if (arg == "--font") {
            options.fontPath = value;
        } else if (arg == "--out") {
            options.outDir = value;
        } else if (arg == "--only") {
            only.insert(value);
        } else if (arg == "--threads") {
            options.threads = static_cast<unsigned>(std::stoul(value));
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    if (manifestPath.empty() || options.sourceDir.empty() || options.fontPath.empty() ||
        options.outDir.empty()) {
        return usage("--manifest, --sources, --font and --out are required");
    }

    auto start = std::chrono::steady_clock::now();
    auto text = assetgen::readFile(manifestPath);
    if (!text) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", manifestPath.c_str());
        return 1;
    }
    assetgen::ManifestParse manifest = assetgen::parseManifest(*text);
    // Parse errors and style errors are shown together, so one run lists both kinds. Lines that
    // failed to parse are not among the entries and are not reported again for their style.
    std::vector<std::string> errors = manifest.errors;
    for (const std::string& e : assetgen::checkStyles(manifest.entries)) errors.push_back(e);
    if (!errors.empty()) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", manifestPath.c_str(), e.c_str());
        return 1;
    }
    // The font is set before buildPack starts the threads that draw.
    if (!assetgen::setFontFile(options.fontPath)) {
        std::fprintf(stderr, "assetgen: cannot open the font %s\n", options.fontPath.c_str());
        return 1;
    }

    std::vector<assetgen::ManifestEntry> entries;
    // The filter runs after the language variants are added, so --only game/t_end.png builds the
    // base picture alone; lang/zh/game/t_end.png has to be asked for by its own path.
    for (const auto& e : assetgen::withLanguageVariants(manifest.entries)) {
        if (only.empty() || only.count(e.path)) entries.push_back(e);
    }
    // A repeated --only counts once in the set, so fewer entries than paths means that some path
    // matched nothing. Without --only the set is empty and this cannot fire.
    if (entries.size() < only.size()) return usage("an --only path is not in the manifest");

    errors = assetgen::buildPack(entries, options);
    for (const std::string& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // buildPack returns one error per failed asset, so the difference is the number built.
    std::printf("assetgen: %zu assets into %s in %.2f s\n", entries.size() - errors.size(),
                options.outDir.c_str(), seconds);
    return errors.empty() ? 0 : 1;
}
