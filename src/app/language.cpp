/*
 * An explicit code wins over the locale variables; the asset folder follows the language read back
 * from the catalogue, not the argument.
 */
#include "app/language.h"

#include <cstdlib>

#include "engine/asset_path.h"
#include "state/catalogue.h"

namespace app {

std::string runLanguage(std::string_view requested) {
    if (!requested.empty()) return std::string(requested);
    return languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void useLanguage(std::string_view code) {
    setCatalogueLanguage(code);
    engine::setAssetLanguageFolder(languageFolder(catalogueLanguage()));
}

}  // namespace app
