// Feeds arbitrary bytes to the save-file readers. The first input byte picks
// the file, the rest is its content. A read must never crash; a file that
// reads must survive a write and a second read unchanged.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/globals.h"
#include "state/globals_json.h"
#include "state/save_files.h"

namespace {

struct SaveFile {
    const char* name;
    bool (*read)();
    bool (*write)();
};

const SaveFile kFiles[] = {
    {"zumpelChinaJuce.dat", zumpelHeartRead, zumpelHeartWrite},
    {"zumpelChinaTime.dat", zumpelTimeRead, zumpelTimeWrite},
    {"zumpelChinaSave.dat", zumpelSaveFileRead, zumpelSaveFileWrite},
    {"zumpelChinaTrophy.dat", zumpelSaveTrophyRead, zumpelSaveTrophyWrite},
    {"zumpelChinaTrophyNew.dat", zumpelSaveTrophyNewRead, zumpelSaveTrophyNewWrite},
};

const std::string& directory() {
    static const std::string s_directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumpel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        setSaveDirectory(pattern);
        setSaveFileLog([](const std::string&) {});
        return pattern + "/";
    }();
    return s_directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const SaveFile& file = kFiles[data[0] % std::size(kFiles)];
    const std::string path = directory() + file.name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    initZumpel();
    if (!file.read()) return 0;
    if (!file.write()) std::abort();
    flushSaveFiles();
    const nlohmann::json once = globalsToJson();
    if (!file.read() || globalsToJson() != once) std::abort();
    return 0;
}
