#include "ui/screen_texts.h"

#include <map>
#include <memory>
#include <string>

#include "engine/file_utils.h"

namespace ui {

const TextCatalogue& screenTexts() {
    // Keyed by the resolved file: a run that changes its asset roots reads
    // the catalogue it now finds, and sections of the old one stay valid.
    static std::map<std::string, std::unique_ptr<TextCatalogue>> loaded;
    const std::string path = engine::FileUtils::shared().fullPathForFilename(kCatalogueAsset);
    std::unique_ptr<TextCatalogue>& catalogue = loaded[path];
    if (!catalogue) catalogue = std::make_unique<TextCatalogue>(path);
    return *catalogue;
}

}  // namespace ui
