#pragma once
// The saved state and set-up that the game benchmarks start from.

#include <string>

#include "app/launch_state.h"
#include "engine/log.h"
#include "state/globals.h"
#include "state/save_files.h"

namespace bench {

inline constexpr long long kClockStart = 1767225600;
inline const std::string kAssets = ZUMPEL_BINARY_DIR "/assets/";

inline void quietLog() {
    engine::setLogSink([](const std::string&) {});
}

// A player past the tutorials and the first ranking game, with hearts to
// spare; the shop level sets the length of play (60, 70 or 80 seconds).
inline void writeSaves(const std::string& dir, int shopLevel = 0) {
    initZumpel();
    setSaveDirectory(dir);
    launchGameState();
    m_saveTutorialOk = 1;
    m_saveTutoRankOk = 1;
    m_nHeartNum = 1000;
    m_nGameShop = shopLevel;
    zumpelHeartWrite();
    zumpelSaveFileWrite();
    flushSaveFiles();
}

}  // namespace bench
