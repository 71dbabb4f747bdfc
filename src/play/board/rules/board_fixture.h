#pragma once
// Hand-built boards and a recorder of what the board tells the game, for
// the board's tests.

#include <string>
#include <utility>
#include <vector>

#include "play/board/rules/puzzle_board.h"
#include "state/game_ids.h"
#include "state/globals.h"

// Six rows of seven codes, top row first; spaces are ignored. Every cell
// holds a piece of level 1; the feed board is dealt from `feed` the same way.
inline void loadBoard(PuzzleBoard& board, const std::string& rows, const std::string& feed = "") {
    auto fill = [](puzzleRankTable(&cells)[kBoardCells], const std::string& text) {
        int c = 0;
        for (char ch : text) {
            if (ch == ' ') continue;
            cells[c] = puzzleRankTable{};
            cells[c].m_nKind = ch - '0';
            cells[c].m_nState = kStatePiece;
            cells[c].m_nLvNum = 1;
            ++c;
        }
    };
    fill(board.m_PuzzleBoard, rows);
    fill(board.m_RefilBoard, feed.empty() ? "0123456 1234560 2345601 3456012 4560123 5601234" : feed);
    board.showDealtBoard();
}

inline int countCode(const PuzzleBoard& board, int code) {
    int n = 0;
    for (const puzzleRankTable& record : board.m_PuzzleBoard) n += record.m_nKind == code ? 1 : 0;
    return n;
}

struct RecordingEvents : BoardEvents {
    std::vector<int> wantedSlot = std::vector<int>(kPieceKinds, -1);  // slot per code
    std::vector<std::pair<int, int>> flights;                         // (cell, code)
    std::vector<std::pair<int, int>> delivered;                       // (code, count)
    std::vector<std::pair<int, int>> kindScores;                      // (code, count)
    std::vector<int> pieceScores;                                     // cells
    std::vector<int> trophyPlus;
    int trophyChecks = 0;
    int trophyWrites = 0;
    int doubleStarts = 0;
    std::vector<int> sounds;

    int guestTypeNum(int code) override { return wantedSlot[code]; }
    void drawBlockFlay(int /*slot*/, int cell, int code) override { flights.emplace_back(cell, code); }
    void processGuestOk(int code, int count) override { delivered.emplace_back(code, count); }
    void addKindScore(int code, int count) override { kindScores.emplace_back(code, count); }
    void addPieceScore(int cell) override { pieceScores.push_back(cell); }
    void startDoubleTime() override {
        ++doubleStarts;
        m_bDoubleTime = true;
    }
    void processTrophyPlayConditionPlus(int trophy) override { trophyPlus.push_back(trophy); }
    void processTrophyPlayCheck() override { ++trophyChecks; }
    void zumpelSaveTrophyWrite() override { ++trophyWrites; }
    void soundEffPlay(int effect) override { sounds.push_back(effect); }
};

// A fresh game state and an empty board in the play phase.
struct BoardTest {
    PuzzleBoard board;
    RecordingEvents events;

    BoardTest() {
        initZumpel();
        m_nGamePlayFlag = phase::kPlay;
        board.resetPuzzleState();
        board.setEvents(&events);
    }

    // Runs the game's timers until the cascade under way has ended.
    void settle() {
        for (int guard = 0;
             guard < 10000 && (m_nGamePlayFlag == phase::kClearing || m_nGamePlayFlag == phase::kRefill);
             ++guard) {
            if (m_nGamePlayFlag == phase::kClearing) {
                board.clearingTick();
            } else {
                board.processRefilPuzze();
            }
        }
    }
};
