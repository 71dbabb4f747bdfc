// Loads arbitrary bytes as the text catalogue, then looks up every section
// and key that the shipped catalogue holds, and the names of the fuzzed
// document's own first elements. An odd first byte makes the input the
// Chinese catalogue over the shipped English one instead of the English
// one (a UTF-8 byte-order mark starts so). A bad document reads as empty
// texts; no input may crash the reader.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/scratch_directory.h"
#include "state/catalogue.h"

namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

// Every section and key of the shipped catalogue: what the game asks for.
const Names& shippedNames() {
    static const Names s_names = [] {
        Names names;
        pugi::xml_document document;
        if (!document.load_file(ZUMPEL_SOURCE_DIR "/assets/testString.xml")) std::abort();
        for (pugi::xml_node section : document.children())
            for (pugi::xml_node key : section.children())
                if (key.type() == pugi::node_element) names.emplace_back(section.name(), key.name());
        if (names.empty()) std::abort();
        return names;
    }();
    return s_names;
}

const std::string& directory() {
    static const ScratchDirectory s_directory;
    static const bool s_made = std::filesystem::create_directories(s_directory.path() + languageFolder("zh"));
    (void)s_made;
    return s_directory.path();
}

void writeFile(const std::string& path, const char* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

const std::string& shippedBase() {
    static const std::string s_text = [] {
        std::ifstream in(ZUMPEL_SOURCE_DIR "/assets/testString.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return s_text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool asLanguage = size > 0 && (data[0] & 1);
    const std::string basePath = directory() + kCatalogueAsset;
    const std::string languagePath = directory() + languageFolder("zh") + kCatalogueAsset;
    const char* text = reinterpret_cast<const char*>(data);
    writeFile(asLanguage ? languagePath : basePath, text, size);
    if (asLanguage) writeFile(basePath, shippedBase().data(), shippedBase().size());
    setCatalogueLanguage(asLanguage ? "zh" : kBaseLanguage);

    TextCatalogue catalogue;
    if (!catalogue.load(basePath)) {
        if (asLanguage || !catalogue.text("title", "text_0").empty()) std::abort();
        return 0;
    }
    for (const auto& [section, key] : shippedNames()) {
        catalogue.text(section.c_str(), key.c_str());
        catalogue.section(section.c_str()).text(key.c_str());
    }
    // The fuzzed document's own names reach the lookups that find something.
    pugi::xml_document document;
    document.load_buffer(data, size);
    int looked = 0;
    for (pugi::xml_node section : document.children())
        for (pugi::xml_node key : section.children()) {
            if (++looked > 64) return 0;
            catalogue.text(section.name(), key.name());
        }
    return 0;
}
