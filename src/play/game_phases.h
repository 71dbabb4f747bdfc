#pragma once
// The board layer's game timer and everything it draws over the board: the
// phase machine, the banners and their back light, the countdown, the
// pause popup and the combo popups.
//
// A child of the board layer, created with it by the game screen. Its phase
// machine works the board layer's rules; the pictures of the board it asks
// of the board layer, those of the HUD, the customers and the result layer
// (its siblings) of them.

#include <functional>
#include <memory>
#include <optional>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "play/board/rules/puzzle_board.h"
#include "play/dead_board_banner.h"
#include "play/practice_notice.h"
#include "play/rules/phase_machine.h"
#include "ui/digit_row.h"

class zumpelPuzzleRankLayer;
class zumpelNewGameBgLayer;
class zumpelGuestRankLayer;
class zumpelResultLayer;

class GamePhases : public engine::Node, private PhaseActions {
public:
    struct Parts {
        zumpelPuzzleRankLayer* board = nullptr;
        zumpelNewGameBgLayer* hud = nullptr;
        zumpelGuestRankLayer* guests = nullptr;
        zumpelResultLayer* result = nullptr;
    };

    // Schedules the game timer (0.1 s) and the refill timer (0.02 s).
    static std::unique_ptr<GamePhases> create(const Parts& parts);
    explicit GamePhases(const Parts& parts);
    ~GamePhases() override;

    // The game running now, nullptr when the game screen is not up.
    static GamePhases* current();

    zumpelPuzzleRankLayer& board() const { return *m_parts.board; }
    zumpelGuestRankLayer& guests() const { return *m_parts.guests; }
    PhaseMachine& machine() { return m_machine; }

    // A new game: setup, the board's pieces shown, the customers reset, the
    // pieces lifted for the drop-in.
    void setUpNewGame() override;

    // Pause popup up (1) or down (0); the HUD's buttons the other way.
    void enableBtn(int on) override;
    // A host's dialog over the pause keeps the popup hidden behind it.
    void holdPausePopupBehind(bool held);

    // Call-backs of both double-time banners, and of the back light.
    void visibleDoubleTime();
    void visibleBackLight();

private:
    enum Banner { kReady, kStart, kEnd, kBonus, kDoubleStart, kDoubleEnd, kBannerCount };
    struct ComboSprites {
        engine::Sprite* label = nullptr;
        std::optional<DigitRow> digits;
    };

    void init();
    void createBannersAndPopup();
    void runBanner(Banner banner, float y, float wait, bool backLight, std::function<void()> done);

    // PhaseActions
    void drawComboPopups() override;
    void drawNowScore() override;
    void drawReady() override;
    void drawReadyCount(int readyCount) override;
    void drawStart() override;
    void drawEnd() override;
    void drawGoalReached() override;
    void drawBonusTime() override;
    void drawDoubleTime() override;
    void drawDoubleTimeEnd() override;
    void boardChanged(const BoardReport& report) override;
    void drawDeadBoard(DeadBoardCheck check) override;
    void dropInBoard() override;
    void resultSetDefault() override;
    void setResultShown(bool shown) override;
    void soundBgmPlay(int music) override;
    void soundBgmStop() override;
    void soundEffPlay(int effect) override;

    Parts m_parts;
    PhaseMachine m_machine;

    ComboSprites m_combos[kComboRecords + 1];  // index 0 unused, as the board's records
    float m_comboLabelWidth = 0;

    engine::Node* m_doubleVeil = nullptr;
    engine::Sprite* m_banners[kBannerCount] = {};
    engine::Sprite* m_backLight = nullptr;
    engine::Sprite* m_countBackground = nullptr;
    engine::Sprite* m_counts[5] = {};  // count_5 .. count_1
    std::optional<DeadBoardBanner> m_deadBoardBanner;
    std::optional<PracticeNotice> m_practiceNotice;
    engine::Node* m_pauseVeil = nullptr;
    engine::Sprite* m_pausePopup = nullptr;
    bool m_pausePopupHeld = false;
    engine::MenuItemImage* m_continue = nullptr;
    engine::MenuItemImage* m_end = nullptr;
};
