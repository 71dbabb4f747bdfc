// zumpel: the game in a window, or headless from a script.

#include <iostream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/language.h"
#include "app/options.h"
#include "app/window_runner.h"
#include "engine/file_utils.h"

// Bad options exit with 2, the same code as a script that does not parse; otherwise the exit code
// is that of the chosen runner.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::OptionsResult parsed = app::parseOptions(args);
    if (!parsed.options) {
        std::cerr << "zumpel: " << parsed.error << "\n";
        return 2;
    }
    const app::Options& options = *parsed.options;
    // Help is answered before a language is set or a runner starts.
    if (options.help) {
        std::cout << app::usage(engine::FileUtils::shared().writablePath());
        return 0;
    }
    // Set ahead of both modes, since it affects only catalogues and assets loaded from then on.
    app::useLanguage(app::runLanguage(options.language));
    if (!options.headless) return app::runWindow(options);

    app::HeadlessOptions headless{options.dataDirectory, options.assetDirectory, options.clockStart};
    if (options.scriptPath == "-") return app::runHeadless(headless, std::cin, std::cout, std::cerr);
    return app::runHeadlessFile(headless, options.scriptPath, std::cout, std::cerr);
}
