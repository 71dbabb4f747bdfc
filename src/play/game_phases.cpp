/*
 * Puts on screen what the phase machine decides. Two timers drive the machine, which calls back
 * into this node to slide banners, count down, draw combos and the score, and pass board changes
 * on to the board layer. When a banner's slide ends, its callback usually tells the machine, so
 * the flow of the game depends on those callbacks running. The board, customers, score display and
 * result screen come in from outside, and the current instance can be reached through a global
 * pointer.
 */
#include "play/game_phases.h"

#include <utility>

#include "customers/zumpelGuestRankLayer.h"
#include "engine/actions.h"
#include "engine/log.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/practice_notice.h"
#include "play/rules/mission_goals.h"
#include "play/rules/number_badges.h"
#include "play/zumpelNewGameBgLayer.h"
#include "result/zumpelResultLayer.h"
#include "sound/sound.h"
#include "state/asset_ids.h"
#include "state/globals.h"
#include "ui/add_nodes.h"
#include "ui/banner_slide.h"

namespace {

constexpr float kCx = 240;
constexpr float kCy = 400;
constexpr engine::Color4B kVeil{0, 0, 0, 192};
constexpr const char* kBannerImages[] = {"game/newgame/t_ready.png",      "game/newgame/t_start.png",
                                         "game/newgame/t_end.png",        "game/newgame/t_bonustime.png",
                                         "game/newgame/t_dtimestart.png", "game/newgame/t_dtimeend.png"};
constexpr const char* kCountImages[] = {"game/count/count_5.png", "game/count/count_4.png",
                                        "game/count/count_3.png", "game/count/count_2.png",
                                        "game/count/count_1.png"};

GamePhases* g_current = nullptr;

}  // namespace

std::unique_ptr<GamePhases> GamePhases::create(const Parts& parts) {
    auto phases = std::make_unique<GamePhases>(parts);
    phases->init();
    return phases;
}

GamePhases::GamePhases(const Parts& parts) : m_parts(parts), m_machine(parts.board->rules(), *this) {
    // The newest instance becomes the current one, even before init() has built its sprites.
    g_current = this;
}

GamePhases::~GamePhases() {
    // If a newer instance has already taken over, the pointer is left alone; clearing it would
    // lose the running game.
    if (g_current != this) return;
    g_current = nullptr;
}

GamePhases* GamePhases::current() { return g_current; }

void GamePhases::init() {
    // Combo records are numbered from 1, so slot 0 of m_combos stays without sprites.
    for (int k = 1; k <= kComboRecords; ++k) {
        ComboSprites& combo = m_combos[k];
        combo.label = ui::addHiddenSprite(*this, "game/combo.png");
        combo.digits.emplace(*this, "game/combo_num.png", 34, 39, 2);
    }
    // The labels share one picture, so the width of the first holds for all.
    m_comboLabelWidth = m_combos[1].label->contentSize().width;
    createBannersAndPopup();

    schedule("puzzleTimer", 0.1f, [this](float /*dt*/) { m_machine.puzzleTimer(); });
    // The refill timer runs five times for each 0.1 s step of the puzzle timer.
    schedule("puzzleRefileTimer", 0.02f, [this](float /*dt*/) { m_machine.puzzleRefileTimer(); });
}

// Everything starts hidden. The pause veil, popup and buttons are added after the banners, so that
// they come later in child order.
void GamePhases::createBannersAndPopup() {
    auto doubleVeil = engine::LayerColor::create(kVeil);
    doubleVeil->setVisible(false);
    m_doubleVeil = addChild(std::move(doubleVeil));
    m_backLight = ui::addHiddenSprite(*this, "game/newgame/typo_backlight.png");
    for (int b = 0; b < kBannerCount; ++b) m_banners[b] = ui::addHiddenSprite(*this, kBannerImages[b]);
    m_countBackground = ui::addHiddenSprite(*this, "game/count/count_bg.png", kCx, kCy);
    // The five count pictures share one spot; drawReadyCount() shows at most one of them.
    for (int i = 0; i < 5; ++i) m_counts[i] = ui::addHiddenSprite(*this, kCountImages[i], kCx + 45, kCy + 47);
    m_deadBoardBanner.emplace(*this);
    m_practiceNotice.emplace(*this);

    auto pauseVeil = engine::LayerColor::create(kVeil);
    pauseVeil->setVisible(false);
    m_pauseVeil = addChild(std::move(pauseVeil));
    m_pausePopup = ui::addHiddenSprite(*this, "main/newmain/continue_end_main.png", kCx, kCy);
    engine::Menu* menu = ui::addMenu(*this);
    m_continue = ui::addImageButton(*menu, asset::kContinueButton, "main/newmain/continue_end_btn_01.png",
                                    kCx - 109, kCy - 110, [this] { m_machine.scb_ContinueBtn(); });
    m_end = ui::addImageButton(*menu, "main/newmain/continue_end_btn_10.png",
                               "main/newmain/continue_end_btn_11.png", kCx + 108, kCy - 110,
                               [] { PhaseMachine::scb_EndBtn(); });
    for (engine::MenuItemImage* button : {m_continue, m_end}) ui::showButton(*button, false);
}

// Keeps the pause popup out of sight while held is true, without leaving the pause. In the paused
// phase enableBtn(1) runs again, so the popup disappears or returns at once; in other phases the
// flag is only stored for later.
void GamePhases::holdPausePopupBehind(bool held) {
    m_pausePopupHeld = held;
    if (m_nGamePlayFlag == phase::kPaused) enableBtn(1);
}

void GamePhases::enableBtn(int on) {
    // Only a value of 1 shows the popup, and a hold overrides it.
    const bool up = on == 1 && !m_pausePopupHeld;
    m_pauseVeil->setVisible(up);
    m_pausePopup->setVisible(up);
    for (engine::MenuItemImage* button : {m_continue, m_end}) ui::showButton(*button, up);
    // The score display is the reverse of the popup, so it also stays visible while the popup is
    // held back.
    m_parts.hud->visibleEnable(!up);
}

// The banner's call-back hides it; the back light makes the same moves.
void GamePhases::runBanner(Banner banner, float y, float wait, bool backLight, std::function<void()> done) {
    // The banner is hidden before done() runs, so a step that starts another banner does not find
    // this one still showing.
    ui::slideInBanner(*m_banners[banner], y, wait, engine::callFunc([this, banner, done = std::move(done)] {
        m_banners[banner]->setVisible(false);
        done();
    }));
    if (backLight) ui::slideInBanner(*m_backLight, y, wait, engine::callFunc([this] { visibleBackLight(); }));
}

void GamePhases::drawReady() {
    runBanner(kReady, kCy - 100, 1.0f, true, [this] { m_machine.visibleReady(); });
    // The pieces fall while the ready banner is sliding; the drop does not wait for the callback.
    board().dropInBoard();
    if (PracticeNotice::practiceRound()) m_practiceNotice->showStart();
}

void GamePhases::drawStart() {
    m_practiceNotice->hide();
    runBanner(kStart, kCy - 100, 1.0f, true, [this] { m_machine.visibleStart(); });
}

// The first ranking game's score limit ends it as time does; the notice
// says why until the result comes up.
void GamePhases::drawEnd() {
    runBanner(kEnd, kCy + 250, 0.5f, false, [this] { m_machine.visibleEnd(); });
    if (m_machine.ending() == GameEnding::kScoreLimit) m_practiceNotice->showEnd();
}

void GamePhases::drawGoalReached() { m_parts.result->drawGoalReached(); }
void GamePhases::drawBonusTime() {
    runBanner(kBonus, kCy - 100, 1.0f, true, [this] { m_machine.visibleBonusTime(); });
}

void GamePhases::drawDoubleTime() {
    // The veil stays up for the whole slide and is taken down by visibleDoubleTime(), which the
    // start and end banners share.
    m_doubleVeil->setVisible(true);
    runBanner(kDoubleStart, kCy - 100, 0.8f, false, [this] { visibleDoubleTime(); });
}

void GamePhases::drawDoubleTimeEnd() {
    m_doubleVeil->setVisible(true);
    runBanner(kDoubleEnd, kCy - 100, 0.8f, false, [this] { visibleDoubleTime(); });
}

void GamePhases::visibleDoubleTime() {
    m_machine.visibleDoubleTime();
    m_doubleVeil->setVisible(false);
}

void GamePhases::visibleBackLight() { m_backLight->setVisible(false); }

void GamePhases::drawReadyCount(int readyCount) {
    // A count of 0 shows the 5 and a count of 4 shows the 1; from 5 on, the background and all the
    // numbers are hidden.
    m_countBackground->setVisible(readyCount < 5);
    for (int i = 0; i < 5; ++i) m_counts[i]->setVisible(i == readyCount);
}

void GamePhases::drawNowScore() {
    m_parts.hud->drawNowScore();
    // Goal progress is worked out afresh from the board's totals each time the score is drawn.
    m_parts.hud->drawGoalProgress(
        missionGoalProgress(m_nSelectMission, m_nSelectSubMission, board().rules().totals()));
}

// Every visible record is drawn; the phase machine ages them.
void GamePhases::drawComboPopups() {
    const PuzzleBoard& rules = board().rules();
    const ComboPopup(&popups)[kComboRecords + 1] = rules.comboPopups();
    for (int k = 1; k <= kComboRecords; ++k) {
        const ComboPopup& popup = popups[k];
        ComboSprites& sprites = m_combos[k];
        // Sprites keep their last state, so a record no longer visible has to be hidden here or
        // its popup would stay on screen.
        if (!rules.comboShow() || !popup.visible) {
            sprites.label->setVisible(false);
            sprites.digits->hide();
            continue;
        }
        // The popup is placed from the centre of the record's cell, and the label width lets the
        // digits and label be set side by side.
        const ComboPopupFrame frame =
            comboPopupFrame(popup, static_cast<float>(cellCentreX(popup.cell)),
                            static_cast<float>(cellCentreY(popup.cell)), m_comboLabelWidth);
        sprites.digits->show(frame.digits, frame.scale);
        sprites.label->setPosition(frame.labelX, frame.y);
        sprites.label->setScale(frame.scale);
        sprites.label->setVisible(true);
    }
}

void GamePhases::boardChanged(const BoardReport& report) { board().boardChanged(report); }
void GamePhases::dropInBoard() { board().dropInBoard(); }

void GamePhases::drawDeadBoard(DeadBoardCheck check) {
    switch (check) {
        case DeadBoardCheck::kHasMove:
            break;
        case DeadBoardCheck::kShuffled:
            // The shuffle has already changed the records; the empty report only makes the layer
            // redraw them.
            board().boardChanged({});
            m_deadBoardBanner->show();
            break;
        case DeadBoardCheck::kNoArrangement:
            // With no shuffle to show, the board is left as it is and no banner appears.
            engine::log("board without a move: no arrangement of its pieces has one");
            break;
    }
}

// Resets the board and the customers before drawing them. drawPuzzleSet() comes last and takes the
// pieces off their cells, where they stay until dropInBoard() lets them fall.
void GamePhases::setUpNewGame() {
    board().setPuzzleDefault();
    board().setPuzzleVisible();
    guests().setGuestInit();
    guests().setGuestImgInit();
    board().drawPuzzleSet();
}

void GamePhases::resultSetDefault() { m_parts.result->resultSetDefault(); }

void GamePhases::setResultShown(bool shown) {
    if (shown) m_practiceNotice->hide();
    m_parts.result->setVisible(shown);
    // Touches follow visibility, so a hidden result screen does not take them from the game.
    m_parts.result->setTouchEnabled(shown);
}

// The leading :: picks the global function; without it the name would mean this method, which
// would call itself without end.
void GamePhases::soundBgmPlay(int music) { ::soundBgmPlay(music); }
void GamePhases::soundBgmStop() { ::soundBgmStop(); }
void GamePhases::soundEffPlay(int effect) { ::soundEffPlay(effect); }
