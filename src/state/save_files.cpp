#include "state/save_files.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "state/atomic_file.h"
#include "state/globals.h"
#include "state/save_layout.h"
#include "state/save_writer.h"
#include "state/wall_clock.h"

namespace {

std::string g_saveDirectory;

std::mutex g_logMutex;
std::function<void(const std::string&)> g_logSink;

void saveLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logSink) {
        g_logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

SaveWriter& writer() {
    // Destroyed at exit after writing whatever is still pending.
    static SaveWriter s_writer(saveLog);
    return s_writer;
}

bool readSaveFile(const SaveFileLayout& layout) {
    std::string& path = *layout.path;
    if (path.empty()) path = g_saveDirectory + layout.fileName;
    writer().waitFor(path);

    std::string bytes;
    switch (readFileOfSize(path, layout.size, bytes)) {
        case ReadStatus::kOk:
            decodeSaveFile(layout, bytes);
            return true;
        case ReadStatus::kMissing:
            return false;
        case ReadStatus::kWrongSize:
            saveLog("save file " + path + " is not " + std::to_string(layout.size) + " bytes long; ignored");
            return false;
        case ReadStatus::kFailed:
            saveLog("save file " + path + " cannot be read; ignored");
            return false;
    }
    return false;
}

bool writeSaveFile(const SaveFileLayout& layout) {
    if (layout.path->empty()) return false;
    return writer().submit(*layout.path, encodeSaveFile(layout));
}

}  // namespace

void setSaveDirectory(const std::string& directory) {
    g_saveDirectory = directory;
    if (!g_saveDirectory.empty() && g_saveDirectory.back() != '/') g_saveDirectory += '/';
}

const std::string& saveDirectory() { return g_saveDirectory; }

void setSaveFileLog(std::function<void(const std::string& line)> sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logSink = std::move(sink);
}

bool zumpelHeartRead() { return readSaveFile(kHeartFile); }
bool zumpelTimeRead() { return readSaveFile(kTimeFile); }
bool zumpelSaveFileRead() { return readSaveFile(kProgressFile); }
bool zumpelSaveTrophyRead() { return readSaveFile(kTrophyFile); }
bool zumpelSaveTrophyNewRead() { return readSaveFile(kTrophyNewFile); }

bool zumpelHeartWrite() { return writeSaveFile(kHeartFile); }
bool zumpelTimeWrite() { return writeSaveFile(kTimeFile); }
bool zumpelSaveFileWrite() { return writeSaveFile(kProgressFile); }
bool zumpelSaveTrophyWrite() { return writeSaveFile(kTrophyFile); }
bool zumpelSaveTrophyNewWrite() { return writeSaveFile(kTrophyNewFile); }

void zumpelTrophyNewCheck(int i) {
    if (i < 0 || i >= 20) {
        saveLog("zumpelTrophyNewCheck: no trophy " + std::to_string(i));
        return;
    }
    m_nNowTrophyNewTime = wallClockNow();
    m_bTrophyNew[i] = true;
    m_saveTrophyNewTime[i] = m_nNowTrophyNewTime;
    zumpelSaveTrophyNewWrite();
}

void flushSaveFiles() { writer().flush(); }
