// The desktop host's toasts and questions as the player meets them in the
// window, over the game's own screens: the game runs with the desktop host
// on the headless backend and each message is drawn into the gallery.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "app/dump.h"
#include "app/game_app.h"
#include "app/pause_behind_dialog.h"
#include "app/sound_switches.h"
#include "app/stuck_hint.h"
#include "app/virtual_clock.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/headless_backend.h"
#include "gallery_run.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/toast_layer.h"
#include "play/board/rules/move_search.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "shot_checks.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace gallery {
namespace {

// A fixed start keeps the game's time independent of the machine the test runs on.
constexpr long long kClockStart = 1767225600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Starts the whole game afresh for each test, with its own data directory, a virtual clock and a
// backend without a window, and leaves it on screen 10. Game time moves only when a test calls
// seconds(), directly or through a helper such as shot().
class DesktopDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The saved state has to be in place before launch() below: both tutorials marked as done,
        // 50 coins and 2 hearts.
        ASSERT_TRUE(writeFixture(
            {"# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nMoney=50 m_nHeartNum=2"}, m_data.path()));
        engine::FileUtils::shared().setWritablePath(m_data.path());
        engine::FileUtils::shared().setAssetRoot(ZUMPEL_BINARY_DIR "/assets");
        engine::AudioEngine::shared().useSilentDevice();
        // Wall-clock reads now follow m_clock, so heart countdowns advance with the frames. The
        // source holds a pointer to this fixture and is cleared in TearDown().
        setWallClockSource([this] { return m_clock.now(); });
        host::setHost(std::make_unique<host::DesktopHost>([] {}));
        m_app = std::make_unique<app::GameApp>(m_backend);
        m_app->launch();
        seconds(6.5);  // the logos
        tap(240, 400);
        seconds(0.5);
        ASSERT_EQ(m_nGameFlag, 10);
    }

    void TearDown() override {
        // The game goes first, while the host and the clock it was using are still in place.
        m_app.reset();
        host::setHost(nullptr);
        setWallClockSource(nullptr);
    }

    // Clock and game advance together, one frame at a time: 0.3 seconds are 18 frames and 2.5
    // seconds are 150. Rounding keeps a product just under a whole number from losing a frame.
    void seconds(double s) {
        for (long i = 0; i < std::lround(s * 60); ++i) {
            m_clock.advanceFrames(1);
            m_app->frame(kFrameSeconds);
        }
    }

    // Touch down and up at the same point with no frame between them, so callers run seconds()
    // afterwards when the result needs time to show.
    static void tap(float x, float y) {
        const engine::Touches touches{engine::Touch{0, {x, y}, {x, y}, {x, y}}};
        engine::Director::shared().touchesBegan(touches);
        engine::Director::shared().touchesEnded(touches);
    }

    // Draws the frame into the gallery and checks it as every gallery shot.
    void shot(const std::string& name) {
        seconds(0.3);  // the message is drawn on the next frames
        engine::Director::shared().drawNow();
        const std::string path = galleryDirectory() + name;
        ASSERT_TRUE(m_backend.saveFrame(path));
        // The nodes are taken with no frame in between, so they describe the same moment as the
        // saved picture.
        const nlohmann::json nodes = app::dumpNodes();
        std::vector<std::string> problems = shotProblems(path, nodes);
        // Only the host's own nodes go through the layout check, whereas the stacked-dialog and
        // language checks see the whole screen.
        for (std::string& problem : layoutProblems(hostNodes(nodes), panels(), hostButtons()))
            problems.push_back(problem);
        for (std::string& problem : stackedDialogProblems(nodes, dialogPanels(), isHostDialog))
            problems.push_back(problem);
        for (std::string& problem : languageProblems(nodes, galleryLanguage())) problems.push_back(problem);
        // Problems are added as non-fatal failures, so one shot reports all of them and the test
        // goes on to the next.
        for (const std::string& problem : problems) ADD_FAILURE() << name << ": " << problem;
    }

    // What the host draws, from its first picture on: the screen under a
    // question is covered, and the screens' own layout is the gallery's.
    static nlohmann::json hostNodes(const nlohmann::json& nodes) {
        // Becomes the lowest drawing order among the host's sprites. If that is 40, a label of
        // order 39 belongs to the screen below and is dropped, and one of order 40 is kept.
        // Without a host sprite it stays at the maximum and the lists come out empty.
        int first = INT_MAX;
        for (const auto& sprite : nodes["sprites"]) {
            if (sprite["image"].get<std::string>().starts_with("host/"))
                first = std::min(first, sprite["order"].get<int>());
        }
        nlohmann::json host = nodes;
        for (const char* kind : {"sprites", "labels", "items"}) {
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& node : nodes[kind]) {
                if (node["order"].get<int>() >= first) kept.push_back(node);
            }
            host[kind] = std::move(kept);
        }
        return host;
    }

    static const PanelTest& panels() {
        // Static, so the manifest is read once and shared by the tests of this run.
        static const PanelTest manifest = manifestPanels(ZUMPEL_SOURCE_DIR "/assets/manifest");
        return manifest;
    }
    // The host's answers and switches, drawn as sprites over their panels.
    static const PanelTest& hostButtons() {
        static const PanelTest host = [] {
            const PanelTest buttons = manifestButtons(ZUMPEL_SOURCE_DIR "/assets/manifest");
            // Takes its own copy of the test, since the local one ends with this initialiser.
            return
                [buttons](const std::string& image) { return image.starts_with("host/") && buttons(image); };
        }();
        return host;
    }

    static const PanelTest& dialogPanels() {
        static const PanelTest manifest = manifestDialogPanels(ZUMPEL_SOURCE_DIR "/assets/manifest");
        return manifest;
    }
    static bool isHostDialog(const std::string& image) {
        return image == "host/question_panel.png" || image == "host/settings_panel.png";
    }

    // From the missions screen to a ranking game in its play phase.
    void toPlay() {
        tap(240, 484);  // the ranking row, then the item shop's start
        seconds(0.5);
        tap(240, 52);
        const auto playing = [] { return m_nGameFlag == kScreenGame && m_nGamePlayFlag == phase::kPlay; };
        // Waits for at most 200 tenths, or 20 seconds of game time, so a game that does not reach
        // its play phase fails at the assertions below instead of hanging. Those only leave this
        // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        for (int tenth = 0; tenth < 200 && !playing(); ++tenth) seconds(0.1);
        ASSERT_EQ(m_nGameFlag, kScreenGame);
        ASSERT_EQ(m_nGamePlayFlag, phase::kPlay);
    }

    static void tapAsPlayer(engine::Vec2 at) { tap(at.x, at.y); }

    static bool showsPicture(const std::string& image) {
        const nlohmann::json nodes = app::dumpNodes();
        for (const auto& sprite : nodes["sprites"]) {
            // A sprite faded to opacity zero counts as not shown, even though it is still among
            // the nodes.
            if (sprite["image"] == image && sprite["opacity"].get<int>() > 0) return true;
        }
        return false;
    }

    static bool toastUp() { return engine::Director::shared().overlay()->childByTag(host::ToastLayer::kTag); }
    // Whatever stands on the overlay without the toast's tag counts as a question, so a toast
    // alone does not.
    static bool questionUp() {
        for (const engine::Node* child : engine::Director::shared().overlay()->children()) {
            if (child->tag() != host::ToastLayer::kTag) return true;
        }
        return false;
    }

    TestTempDir m_data;
    app::VirtualClock m_clock{kClockStart};
    engine::sdl::HeadlessBackend m_backend;
    // Built on m_backend and therefore declared after it, which also means it is destroyed before
    // it.
    std::unique_ptr<app::GameApp> m_app;
};

TEST_F(DesktopDialogs, ToastsOverTheScreensThatAskForThem) {
    engine::Director::shared().backKey();
    shot("50_desktop_toast_exit.png");
    EXPECT_TRUE(toastUp());
    // With the 0.3 seconds inside shot() this makes 2.8 seconds, by which time the toast must have
    // gone.
    seconds(2.5);
    EXPECT_FALSE(toastUp());

    // The bottom bar's third button: x 271, and 84 less 58 gives y 26 on the missions screen.
    tap(271, 26);  // more games
    shot("50_desktop_toast_more_games.png");
    EXPECT_TRUE(toastUp());
    seconds(2.5);

    tap(240, 398);  // chapter 1, then its second mission, still locked
    seconds(0.5);
    tap(240, 458);
    shot("50_desktop_toast_mission_locked.png");
    EXPECT_TRUE(toastUp());
    seconds(2.5);

    // The other toasts come from the item shop and the game; here each is
    // sent as those screens send it.
    for (const auto& [request, name] : {std::pair{host::kDoNotBuyItem, "50_desktop_toast_item_full.png"},
                                        std::pair{host::kDoNoItem, "50_desktop_toast_no_double_time.png"},
                                        std::pair{host::kDoNoItem2, "50_desktop_toast_no_extra_time.png"},
                                        std::pair{host::kDoSaveFailed, "50_desktop_toast_save_failed.png"}}) {
        host::send(request, 0);
        shot(name);
        EXPECT_TRUE(toastUp()) << request;
        // Lets this toast go before the next request, so that the next check cannot pass on a
        // toast left over from this one.
        seconds(2.5);
    }
}

TEST_F(DesktopDialogs, QuestionsAndTheSandboxStore) {
    // Aims at x 416, where the status bar places that button at 619 plus the heart offset of the
    // screen's layout.
    tap(416, 616);  // the status bar's heart-purchase button
    shot("51_desktop_question_buy_hearts.png");
    EXPECT_TRUE(questionUp());
    engine::Director::shared().backKey();  // no
    seconds(0.3);
    EXPECT_FALSE(questionUp());

    for (const auto& [request, name] :
         {std::pair{host::kDoNoHeart, "51_desktop_question_no_heart.png"},
          std::pair{host::kDoNoHeartResult, "51_desktop_question_no_heart_result.png"},
          std::pair{host::kDoNoGoldItem, "51_desktop_question_no_coins.png"},
          std::pair{host::kDoNoUpgradeGold, "51_desktop_question_no_coins_upgrade.png"}}) {
        host::send(request, 0);
        shot(name);
        EXPECT_TRUE(questionUp()) << request;
        // Each question is closed before the next is sent; otherwise questionUp() could be true
        // because of the earlier one.
        engine::Director::shared().backKey();
        seconds(0.3);
    }

    tap(425, 673);  // the coin shop, then its first pack
    seconds(0.5);
    // Fatal, because on another screen the tap below would land on something else.
    ASSERT_EQ(m_nGameFlag, 5);
    tap(101, 398);
    shot("52_desktop_sandbox_store.png");
    EXPECT_TRUE(questionUp());
}

TEST_F(DesktopDialogs, TheQuitQuestionHidesThePauseBoxBehindIt) {
    ASSERT_NO_FATAL_FAILURE(toPlay());
    // The game is paused before the question opens, and the question receives the function that
    // brings the pause box back when it closes.
    app::pauseBehindHostDialog(tapAsPlayer);
    host::DesktopHost::askToQuit({}, app::showPauseBoxAgain);
    shot("53_desktop_quit_question.png");
    // Hiding the box must not resume the game: the phase stays paused while its picture is gone.
    EXPECT_EQ(m_nGamePlayFlag, phase::kPaused);
    EXPECT_TRUE(questionUp());
    EXPECT_FALSE(showsPicture("main/newmain/continue_end_main.png"));

    engine::Director::shared().backKey();  // no
    seconds(0.3);
    EXPECT_FALSE(questionUp());
    // Answering no returns to the pause, not straight to play.
    EXPECT_EQ(m_nGamePlayFlag, phase::kPaused);
    EXPECT_TRUE(showsPicture("main/newmain/continue_end_main.png")) << "the pause box is back";
}

TEST_F(DesktopDialogs, TheSoundSignInTheGamesStyle) {
    host::DesktopHost::showSoundSign(true);
    shot("54_desktop_sound_off.png");
    EXPECT_TRUE(showsPicture("host/sound_off.png"));
    // Called while the first sign may still be up, to show that the second replaces it.
    host::DesktopHost::showSoundSign(false);
    shot("54_desktop_sound_on.png");
    EXPECT_TRUE(showsPicture("host/sound_on.png"));
    EXPECT_FALSE(showsPicture("host/sound_off.png")) << "one sign at a time";
}

TEST_F(DesktopDialogs, TheSettingsPanelOverAPausedGameSwitchesTheGamesSound) {
    ASSERT_NO_FATAL_FAILURE(toPlay());
    app::SoundSwitches sound;
    host::HostSettings chosen;
    app::pauseBehindHostDialog(tapAsPlayer);
    ASSERT_TRUE(host::DesktopHost::showSettings(
        {true, true, true, "en", false},
        [&](const host::HostSettings& settings) {
            // Keeps the last reported settings for the language check below. The callback holds
            // chosen and sound by reference, so the panel has to close before the test ends, as it
            // does further down.
            chosen = settings;
            sound.apply(settings.music, settings.effects);
        },
        app::showPauseBoxAgain));
    shot("55_desktop_settings.png");
    EXPECT_FALSE(showsPicture("main/newmain/continue_end_main.png"));
    // The refused call passes empty callbacks; the taps below still reach the first panel's
    // callback, so that one stays in force.
    EXPECT_FALSE(host::DesktopHost::showSettings({}, {}, {})) << "one panel at a time";

    // Music and effects are on when the panel opens, so the first tap on each row switches it off.
    tap(372, 575);  // music
    tap(372, 507);  // effects
    EXPECT_EQ(ex_cSound, 0);
    EXPECT_EQ(ex_cEffectSnd, 0);
    EXPECT_TRUE(m_bSoundPlay[0] == 0 && m_bSoundPlay[1] == 0 && m_bSoundPlay[3] == 0) << "the music stopped";
    // The panel opened with "en", so one tap moves the language on to "zh".
    tap(372, 303);  // language
    EXPECT_EQ(chosen.language, "zh");
    shot("55_desktop_settings_switched.png");
    // The second tap on the music row switches it on again; the effects are left off.
    tap(372, 575);
    EXPECT_EQ(ex_cSound, 1);
    // Either of the two tracks is accepted, as the check is that music has resumed.
    EXPECT_TRUE(m_bSoundPlay[3] || m_bSoundPlay[1]) << "the game's track plays again";

    tap(240, 176);  // close
    seconds(0.3);
    EXPECT_FALSE(host::DesktopHost::isShowingSettings());
    EXPECT_TRUE(showsPicture("main/newmain/continue_end_main.png")) << "the pause box is back";
}

TEST_F(DesktopDialogs, AHintAfterFifteenSecondsOfPlayGoneAtTheNextTouch) {
    ASSERT_NO_FATAL_FAILURE(toPlay());
    app::StuckHint hint;
    // The test feeds this hint itself, one call for each frame of the game, so the hint's time
    // runs only inside play().
    const auto play = [&](double s) {
        for (long i = 0; i < std::lround(s * 60); ++i) {
            seconds(1.0 / 60);
            hint.frame(kFrameSeconds);
        }
    };
    // 14.8 seconds are 888 frames and must show nothing; 0.4 more make 15.2, so the fifteen-second
    // limit falls between the two checks.
    play(14.8);
    EXPECT_FALSE(host::DesktopHost::isShowingHint());
    play(0.4);
    ASSERT_TRUE(host::DesktopHost::isShowingHint());
    // shot() runs the game through seconds(), not play(), so the hint receives no frames while the
    // picture is taken.
    shot("56_desktop_hint.png");
    // The frames sit on the two cells of the first exchange the move search finds.
    const zumpelPuzzleRankLayer& board = GamePhases::current()->board();
    const std::optional<Exchange> exchange = findExchange(board.rules().records());
    // Fatal, because the exchange is dereferenced below.
    ASSERT_TRUE(exchange);
    std::vector<std::pair<float, float>> framed;
    const nlohmann::json nodes = app::dumpNodes();
    for (const auto& sprite : nodes["sprites"]) {
        if (sprite["image"] == "host/hint_frame.png") framed.emplace_back(sprite["x"], sprite["y"]);
    }
    std::vector<std::pair<float, float>> cells;
    for (const int cell : {exchange->cell, exchange->neighbour}) {
        // Cell centres are in the board's own coordinates and are converted so that they can be
        // compared with the positions of the drawn sprites.
        const engine::Vec2 at = board.convertToWorldSpace(
            {static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))});
        cells.emplace_back(at.x, at.y);
    }
    // Order counts as well: the first frame must be on the exchange's cell and the second on its
    // neighbour.
    EXPECT_EQ(framed, cells);

    hint.touched();
    EXPECT_FALSE(host::DesktopHost::isShowingHint());
    // Ten seconds after the touch is still short of fifteen, so a hint here would mean that the
    // touch had not restarted the wait.
    play(10);
    EXPECT_FALSE(host::DesktopHost::isShowingHint()) << "the next hint waits its own fifteen seconds";
    hint.setEnabled(false);
    // With the ten seconds before, this makes thirty since the touch, well past the limit, so it
    // is the switch that keeps the hint away.
    play(20);
    EXPECT_FALSE(host::DesktopHost::isShowingHint()) << "switched off in the settings";
}

}  // namespace
}  // namespace gallery
