#include "play/bot/bot_player.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "play/board/rules/board_fixture.h"
#include "play/bot/bot_move.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/test_temp_dir.h"

namespace {

// No exchange makes a line: every diagonal holds one code.
constexpr const char* kNoMove = "0123456 1234560 2345601 3456012 4560123 5601234";

TEST(BotMove, NothingToDoOnABoardWithoutAMove) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    loadBoard(board, kNoMove);
    EXPECT_EQ(chooseBotMove(board, guests).kind, BotMove::Kind::kNone);
}

TEST(BotMove, TapsABombFirst) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    loadBoard(board, "0023456 1234560 2345601 3456012 4560123 5601834");
    const BotMove move = chooseBotMove(board, guests);
    EXPECT_EQ(move.kind, BotMove::Kind::kBomb);
    EXPECT_EQ(move.cell, 39);
}

TEST(BotMove, PrefersFeedingAWaitingCustomerToTheBiggestMatch) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    // Two moves: cell 2 right makes three 0s in row 0; cell 30 down makes
    // four 6s in row 5.
    loadBoard(board, "0050456 1234560 2345601 3456012 4560123 6616324");
    BotMove move = chooseBotMove(board, guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, 30) << "the most pieces when nobody waits";
    EXPECT_EQ(move.direction, DragDirection::kDown);

    guests.m_GuestTable[1].m_nChar = 3;
    guests.m_GuestTable[1].m_nStance = stance::kWaiting;
    guests.m_GuestTable[1].m_nOrderKind = 0;
    guests.m_GuestTable[1].m_nOrderNum = 5;
    move = chooseBotMove(board, guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, 2) << "the customer waiting for code 0";
    EXPECT_EQ(move.direction, DragDirection::kRight);
}

// The saved state of a player past the tutorials.
void writeFixture(const std::string& dir) {
    initZumpel();
    setSaveDirectory(dir);
    zumpelHeartRead();
    zumpelTimeRead();
    zumpelSaveFileRead();
    zumpelSaveTrophyRead();
    zumpelSaveTrophyNewRead();
    m_saveTutorialOk = 1;
    m_saveTutoRankOk = 1;
    zumpelHeartWrite();
    zumpelTimeWrite();
    zumpelSaveFileWrite();
    zumpelSaveTrophyWrite();
    zumpelSaveTrophyNewWrite();
    flushSaveFiles();
}

std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(BotPlayer, MovesByTouchesInARankingGameAndScores) {
    TestTempDir dir;
    writeFixture(dir.path());
    installBotPlayer();
    // Logo, title, the ranking row, the item shop's start, then play.
    std::istringstream script(
        "wait 6.5\ntap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ntap 240 52\nwait 1\n"
        "bot 6\ndump\n");
    std::ostringstream out;
    std::ostringstream err;
    const int rc = app::runHeadless({dir.path(), ZUMPEL_BINARY_DIR "/assets", 1767225600}, script, out, err);
    ASSERT_EQ(rc, app::kRunOk) << err.str();
    const std::vector<nlohmann::json> lines = jsonLines(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    const nlohmann::json& bot = lines[0]["bot"];
    EXPECT_EQ(bot["moves"], 6);
    EXPECT_GE(bot["bombs"].get<int>(), 0);
    const nlohmann::json& dump = lines[1];
    EXPECT_EQ(dump["screen"], 7);
    EXPECT_EQ(dump["m_nGamePlayFlag"], phase::kPlay) << "stopped with the board settled in play";
    EXPECT_GT(dump["m_nNowScore"].get<int>(), 0);
    EXPECT_LT(dump["ex_nPlayTime"].get<int>(), 60);
}

TEST(BotPlayer, StopsAtOnceWithoutAGame) {
    BotPlayer bot(5);
    EXPECT_FALSE(bot.beforeFrame());
    EXPECT_EQ(bot.report()["bot"]["moves"], 0);
}

}  // namespace
