// The desktop host's toasts and questions as the player meets them in the
// window, over the game's own screens: the game runs with the desktop host
// on the headless backend and each message is drawn into the gallery.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/dump.h"
#include "app/game_app.h"
#include "app/virtual_clock.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/headless_backend.h"
#include "gallery_run.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/toast_layer.h"
#include "shot_checks.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace gallery {
namespace {

constexpr long long kClockStart = 1767225600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

class DesktopDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFixture({"# fixture: m_saveTutorialOk=1 m_nMoney=50 m_nHeartNum=2"}, m_data.path()));
        engine::FileUtils::shared().setWritablePath(m_data.path());
        engine::FileUtils::shared().setAssetRoot(ZUMPEL_BINARY_DIR "/assets");
        engine::AudioEngine::shared().useSilentDevice();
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
        m_app.reset();
        host::setHost(nullptr);
        setWallClockSource(nullptr);
    }

    void seconds(double s) {
        for (long i = 0; i < std::lround(s * 60); ++i) {
            m_clock.advanceFrames(1);
            m_app->frame(kFrameSeconds);
        }
    }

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
        const nlohmann::json nodes = app::dumpNodes();
        std::vector<std::string> problems = shotProblems(path, nodes);
        for (std::string& problem : languageProblems(nodes, galleryLanguage())) problems.push_back(problem);
        for (const std::string& problem : problems) ADD_FAILURE() << name << ": " << problem;
    }

    static bool toastUp() { return engine::Director::shared().overlay()->childByTag(host::ToastLayer::kTag); }
    static bool questionUp() {
        for (const engine::Node* child : engine::Director::shared().overlay()->children()) {
            if (child->tag() != host::ToastLayer::kTag) return true;
        }
        return false;
    }

    TestTempDir m_data;
    app::VirtualClock m_clock{kClockStart};
    engine::sdl::HeadlessBackend m_backend;
    std::unique_ptr<app::GameApp> m_app;
};

TEST_F(DesktopDialogs, ToastsOverTheScreensThatAskForThem) {
    engine::Director::shared().backKey();
    shot("50_desktop_toast_exit.png");
    EXPECT_TRUE(toastUp());
    seconds(2.5);
    EXPECT_FALSE(toastUp());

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
        seconds(2.5);
    }
}

TEST_F(DesktopDialogs, QuestionsAndTheSandboxStore) {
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
        engine::Director::shared().backKey();
        seconds(0.3);
    }

    tap(425, 673);  // the coin shop, then its first pack
    seconds(0.5);
    ASSERT_EQ(m_nGameFlag, 5);
    tap(101, 398);
    shot("52_desktop_sandbox_store.png");
    EXPECT_TRUE(questionUp());
}

}  // namespace
}  // namespace gallery
