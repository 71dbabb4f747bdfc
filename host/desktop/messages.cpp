#include "host/desktop/messages.h"

#include "engine/file_utils.h"
#include "state/catalogue.h"
#include "state/game_ids.h"
#include "state/number_text.h"
#include "state/requests.h"
#include "state/tables.h"

namespace host {

namespace {

// Messages come on user actions only: the catalogue is read for each.
std::string hostText(const std::string& key) {
    const TextCatalogue catalogue(engine::FileUtils::shared().fullPathForFilename(kCatalogueAsset));
    return catalogue.text("host", key.c_str());
}

// Every occurrence: a translation may name a value twice.
std::string replaced(std::string text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

std::string desktopMessage(std::string_view request, int arg) {
    // The exit request ends the game at once; other names are not requests.
    if (!isRequestName(request) || request == kDoSmsExit) return {};
    if (request == kDoGoldPurchase) {
        // The store sells what the pack credits; the pack number is the game's own index.
        if (arg >= 0 && arg < kCoinPackCount)
            return replaced(hostText(std::string(request)), "{coins}", groupedNumber(kCoinPackCredit[arg]));
        return replaced(hostText("doGoldPurchasePack"), "{pack}", std::to_string(arg));
    }
    // From the missions screen the argument names the locked chapter (1..3).
    if (request == kDoSubMissionNotOpen && arg >= 1 && arg < kChapterCount)
        return replaced(replaced(hostText("doChapterNotOpen"), "{chapter}", std::to_string(arg + 1)),
                        "{before}", std::to_string(arg));
    return hostText(std::string(request));
}

std::string desktopAnswerCaption(bool yes) {
    return desktopText(yes ? desktop_text::kYes : desktop_text::kNo);
}

std::string desktopText(std::string_view key) { return hostText(std::string(key)); }

std::string desktopLanguageName(std::string_view code) {
    return hostText(std::string(desktop_text::kLanguageNamePrefix) + std::string(code));
}

}  // namespace host
