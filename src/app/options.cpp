/*
 * Reads the command line in two passes of checks. The loop handles each argument by itself and
 * stops at the first error; the checks after it judge combinations, which need the complete set
 * and so do not depend on the order given. A result without options carries the error text. usage
 * and the --lang error share languageChoices, so both name the codes the catalogue ships.
 */
#include "app/options.h"

#include <charconv>

#include "state/catalogue.h"

namespace app {

namespace {

// The shipped language codes, "en|zh".
std::string languageChoices() {
    std::string choices;
    // The bar goes in front of each code but the first, so there is none at the end.
    for (std::string_view code : kCatalogueLanguages)
        choices += (choices.empty() ? "" : "|") + std::string(code);
    return choices;
}

}  // namespace

OptionsResult parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. Returns false at the end of the list and leaves out unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // Scanning goes on, so an unknown option after --help is still an error.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            if (!value(options.scriptPath))
                return {std::nullopt, "--script needs a file (or - for standard input)"};
        } else if (arg == "--data-dir") {
            if (!value(options.dataDirectory)) return {std::nullopt, "--data-dir needs a directory"};
        } else if (arg == "--assets") {
            if (!value(options.assetDirectory)) return {std::nullopt, "--assets needs a directory"};
        } else if (arg == "--record") {
            if (!value(options.recordPath)) return {std::nullopt, "--record needs a file"};
        } else if (arg == "--lang") {
            // The value is fetched first and then checked, so a missing code and one that is not
            // shipped give the same message.
            if (!value(options.language) || !isCatalogueLanguage(options.language))
                return {std::nullopt, "--lang needs one of " + languageChoices()};
        } else if (arg == "--clock") {
            std::string text;
            if (!value(text)) return {std::nullopt, "--clock needs a number of seconds"};
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), options.clockStart);
            // from_chars stops at the first character that does not fit, so \"12x\" yields 12 with
            // ptr at the x, and the end test refuses it. Text without a number and overflow set
            // ec; \"-5\" parses and falls to the range test. The upper bound is the largest 32-bit
            // signed value, which fits the int that makeDump takes for the clock.
            if (ec != std::errc() || ptr != text.data() + text.size() || options.clockStart < 0 ||
                options.clockStart > 2147483647LL)
                return {std::nullopt, "--clock needs a whole number of seconds since 1970 (0..2147483647)"};
        } else {
            return {std::nullopt, "unknown option '" + arg + "' (see --help)"};
        }
    }
    // Help skips the combination checks, so \"--headless --help\" works without a script.
    if (options.help) return {options, ""};
    if (options.headless) {
        // Headless mode has no default script or data directory; both must be named, so a scripted
        // run does not fall back to the player's own saves.
        if (options.scriptPath.empty()) return {std::nullopt, "--headless needs --script FILE"};
        if (options.dataDirectory.empty()) return {std::nullopt, "--headless needs --data-dir DIR"};
        if (!options.recordPath.empty()) return {std::nullopt, "--record works in window mode only"};
    } else if (!options.scriptPath.empty()) {
        return {std::nullopt, "--script works with --headless only"};
    }
    return {options, ""};
}

// The directory is passed in by the caller, which keeps this function free of the engine's file
// code; the clock default comes from the constant, so the text follows a change to it.
std::string usage(const std::string& defaultDataDirectory) {
    return "usage: zumpel [options]\n"
           "\n"
           "Without options the game opens in a window (mouse = touch, Esc or Backspace = back,\n"
           "F11 = full screen, M = mute).\n"
           "\n"
           "  --data-dir DIR     keep the save files in DIR\n"
           "                     (default: " +
           defaultDataDirectory +
           ")\n"
           "  --assets DIR       read the asset pack from DIR (default: assets/ beside the program)\n"
           "  --lang " +
           languageChoices() +
           "       the language of texts and pictures (default: the locale's,\n"
           "                     from LC_ALL, LC_MESSAGES or LANG; English when not shipped)\n"
           "  --record FILE      window mode: also write what you do as a script for --headless\n"
           "  --headless         run without a window, from a script, at 60 frames per second\n"
           "                     of virtual time\n"
           "  --script FILE      the script to run (- = standard input); see README\n"
           "  --clock SECONDS    the wall-clock second at launch in headless mode\n"
           "                     (default: " +
           std::to_string(kDefaultClockStart) +
           ", 2026-01-01 UTC)\n"
           "  --help             this text\n";
}

}  // namespace app
