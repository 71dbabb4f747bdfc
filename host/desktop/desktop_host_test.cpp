/*
 * Drives the desktop host as a running window would. Requests go in through host::send(), taps and
 * the back key through the director; results are read from the labels shown on the overlay, from
 * the input that still reached the scene, and from the globals. Answers are only posted, so a test
 * must drain the call-backs before it looks for their effect. The fixture puts counters in place
 * of the window's closing and the application's exit, and runSeconds() steps time in frames of
 * 1/60 s.
 */
#include "host/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/testing/fake_backend.h"
#include "host/answers.h"
#include "host/callbacks.h"
#include "host/changed_globals.h"
#include "host/desktop/messages.h"
#include "host/desktop/sound_sign_layer.h"
#include "host/desktop/toast_layer.h"
#include "state/catalogue.h"
#include "state/globals.h"
#include "state/globals_json.h"

namespace {

using engine::Director;

// A scene layer that counts the input it gets.
class InputCounter : public engine::Layer {
public:
    // Touches must be switched on, or a count of zero would not show that a dialog held them back.
    InputCounter() { setTouchEnabled(true); }
    void onTouchesEnded(const engine::Touches&) override { ++touches; }
    void onBackKey() override { ++backKeys; }
    int touches = 0;
    int backKeys = 0;
};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Call-backs left in the shared queue run before the globals are set up for this test.
        host::drainHostCallbacks();
        initZumpel();
        engine::FileUtils::shared().setAssetRoot(ZUMPEL_BINARY_DIR "/assets");
        // The scene owns the layer; m_input only borrows it for reading the counts.
        m_input = m_engine.scene().addChild(std::make_unique<InputCounter>());
        host::setHost(std::make_unique<host::DesktopHost>([this] { ++m_windowCloses; }));
        host::setExitHandler([this] { ++m_exits; });
    }
    void TearDown() override {
        host::drainHostCallbacks();
        // Host and exit handler both hold lambdas that capture this fixture, so both are taken out
        // before it goes.
        host::setHost(nullptr);
        host::setExitHandler({});
    }

    // Lists what the player can read now. A question waiting its turn is hidden and left out,
    // while a shown dialog adds its button captions to its message.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        Director::shared().overlay()->visitTree([&](const engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (label != nullptr && label->isShownOnScreen()) texts.push_back(label->string());
        });
        return texts;
    }

    static bool shows(const std::string& text) {
        for (const std::string& shown : shownTexts()) {
            if (shown == text) return true;
        }
        return false;
    }

    static void tapAt(engine::Vec2 point) {
        Director::shared().touchesBegan({engine::Touch{1, point, {}, {}}});
        Director::shared().touchesEnded({engine::Touch{1, point, {}, {}}});
    }

    // Taps the centre of the shown button whose caption is `caption`.
    static void tapButton(const std::string& caption) {
        const engine::Node* button = nullptr;
        Director::shared().overlay()->visitTree([&](const engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            // Waiting dialogs carry the same captions, so the button must also be on screen. The
            // label's parent is the button, whose box gives the point to tap.
            if (label != nullptr && label->isShownOnScreen() && label->string() == caption)
                button = label->parent();
        });
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << "no button " << caption;
        const engine::Rect box = button->worldBoundingBox();
        tapAt({box.x + box.width / 2, box.y + box.height / 2});
    }

    static void runSeconds(float seconds) {
        // Rounded, not cut, to whole frames: 1.9 s makes 114 frames and 0.15 s makes 9.
        engine::testing::EngineFixture::frames(static_cast<int>(std::lround(seconds * 60)), 1.0f / 60);
    }

    engine::testing::EngineFixture m_engine;
    InputCounter* m_input = nullptr;
    int m_windowCloses = 0;
    int m_exits = 0;
};

TEST_F(DesktopHostTest, EveryRequestHasTheHostsOwnWordsExceptTheExit) {
    for (std::string_view request : host::kRequestNames) {
        // Checks both ways at once: the exit request must have no text, and every other request
        // must have one.
        EXPECT_EQ(host::desktopMessage(request, 0).empty(), request == host::kDoSmsExit) << request;
    }
    // Pack 3 is worded by its coins, while 9 is worded by its number.
    EXPECT_NE(host::desktopMessage(host::kDoGoldPurchase, 3).find("1,800 coins"), std::string::npos);
    EXPECT_NE(host::desktopMessage(host::kDoGoldPurchase, 9).find("coin pack 9?"), std::string::npos);
    // A locked chapter's note names it and the chapter before it; sub-missions keep their own.
    EXPECT_EQ(host::desktopMessage(host::kDoSubMissionNotOpen, 2),
              "Chapter 3 opens after Chapter 2:\nclear all five of its missions.");
    // Argument 0 gives the plain note, where 2 above gave Chapter 3 with Chapter 2 before it.
    EXPECT_EQ(host::desktopMessage(host::kDoSubMissionNotOpen, 0),
              "This mission is still locked. Clear the one before it first.");
    // Neither string is a request, so the text is empty, which send() takes as nothing to show.
    EXPECT_EQ(host::desktopMessage("doNoSuchThing", 0), "");
    EXPECT_EQ(host::desktopMessage("yes", 0), "");
}

TEST_F(DesktopHostTest, TheHostSpeaksTheRunsLanguage) {
    setCatalogueLanguage("zh");
    EXPECT_EQ(host::desktopMessage(host::kDoExitToast, 0), "再按一次返回键退出游戏。");
    EXPECT_EQ(host::desktopMessage(host::kDoNoGoldItem, 0), "金币不足。\n要打开金币商店吗？");
    EXPECT_EQ(host::desktopMessage(host::kDoGoldPurchase, 3),
              "沙盒商店\n确认测试购买1,800金币吗？\n不会真的扣款。");
    // The button captions are not part of desktopMessage(), so they are checked on a dialog that
    // is really up.
    host::send(host::kDoHeartPurchase, 0);
    EXPECT_TRUE(shows("确定"));
    EXPECT_TRUE(shows("取消"));
    // The language is shared by all tests, and others compare English texts.
    setCatalogueLanguage(kBaseLanguage);
}

// Every text the desktop host shows, in every shipped language: there,
// with its values put in, and in every language but the base one not the
// base language's text (a text missing from a catalogue reads in English).
TEST_F(DesktopHostTest, EveryDesktopHostTextIsTranslated) {
    // Collects the texts in a fixed order, so that the same index means the same text in two
    // languages.
    const auto allTexts = [] {
        std::vector<std::string> texts;
        for (std::string_view request : host::kRequestNames) {
            if (request != host::kDoSmsExit) texts.push_back(host::desktopMessage(request, 1));
        }
        for (std::string_view key : host::desktop_text::kAll) texts.push_back(host::desktopText(key));
        for (std::string_view code : kCatalogueLanguages) texts.push_back(host::desktopLanguageName(code));
        return texts;
    };
    // Read before the loop sets a language, so it relies on the base language being current at the
    // start.
    const std::vector<std::string> base = allTexts();
    for (const std::string_view language : kCatalogueLanguages) {
        SCOPED_TRACE(std::string(language));
        setCatalogueLanguage(language);
        const std::vector<std::string> texts = allTexts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].empty()) << "text " << i;
            // A brace left in the text means a placeholder that got no value.
            EXPECT_EQ(texts[i].find('{'), std::string::npos) << texts[i];
            if (language != kBaseLanguage) {
                EXPECT_NE(texts[i], base[i]);
            }
        }
    }
    setCatalogueLanguage(kBaseLanguage);
}

TEST_F(DesktopHostTest, TheQuitQuestionAndTheSoundSignSpeakTheRunsLanguage) {
    setCatalogueLanguage("zh");
    host::DesktopHost::askToQuit({});
    EXPECT_TRUE(shows(host::desktopText(host::desktop_text::kQuitGame)));
    EXPECT_TRUE(shows("确定"));
    // Back answers no. That removes the dialog and clears the host's mark that it is asking; if it
    // stayed set, later calls of askToQuit() would return at once.
    Director::shared().backKey();
    host::DesktopHost::showSoundSign(true);
    EXPECT_TRUE(shows("声音：关"));
    setCatalogueLanguage(kBaseLanguage);
}

TEST_F(DesktopHostTest, ToastsShowForTwoSecondsAndLetInputThrough) {
    for (const char* request :
         {"doExitToast", "doMoreGame", "doNotBuyItem", "doNoItem", "doNoItem2", "doSubMissionNotOpen"}) {
        SCOPED_TRACE(request);
        host::send(request, 0);
        const std::string text = host::desktopMessage(request, 0);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{text});

        tapAt({240, 140});  // on the toast itself
        Director::shared().backKey();
        // Exactly one of each: the toast neither swallows the tap and the key nor passes them on
        // twice.
        EXPECT_EQ(m_input->touches, 1);
        EXPECT_EQ(m_input->backKeys, 1);
        m_input->touches = m_input->backKeys = 0;

        // Brackets the two seconds: the toast must be up after 1.9 s and gone after 2.05 s.
        runSeconds(1.9f);
        EXPECT_TRUE(shows(text));
        runSeconds(0.15f);
        EXPECT_TRUE(shownTexts().empty());
    }
    EXPECT_EQ(host::desktopMessage(host::kDoExitToast, 0), "Press back again to exit.");
}

TEST_F(DesktopHostTest, ANewToastReplacesTheOneUp) {
    host::send(host::kDoNoItem, 0);
    runSeconds(1);
    host::send(host::kDoExitToast, 0);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Press back again to exit."});
    // Now 2.5 s after the first toast and 1.5 s after the second: a timer left over from the first
    // would have ended by now.
    runSeconds(1.5f);
    EXPECT_TRUE(shows("Press back again to exit.")) << "the new toast keeps its own two seconds";
}

TEST_F(DesktopHostTest, HidingAToastTakesOnlyTheOneShowingThatText) {
    host::DesktopHost::showToast("F2", 5);
    host::DesktopHost::hideToast("something else");
    EXPECT_TRUE(shows("F2"));
    host::DesktopHost::hideToast("F2");
    EXPECT_TRUE(shownTexts().empty());
    // No value means that nothing is scheduled any more, so a removed toast leaves no timer to
    // wake the window.
    EXPECT_EQ(Director::shared().secondsUntilDue(), std::nullopt) << "its wait went with it";

    host::DesktopHost::showToast("F2", 5);
    host::send(host::kDoExitToast, 0);  // replaces it
    // A late hide by the first toast's owner: the text up is another one by now, so nothing may
    // go.
    host::DesktopHost::hideToast("F2");
    EXPECT_TRUE(shows("Press back again to exit."));
}

// Something that stands still and then fades: how to show it, and its whole life in seconds, fade
// included.
struct StandingCase {
    const char* name;
    std::function<void()> show;
    float seconds;
};

// Toasts and the sound sign stand still until they fade: an idle window
// sleeps through them (until a 0.1 s poll of the scene), instead of
// stepping every frame, and wakes for the fade.
TEST_F(DesktopHostTest, ToastsAndTheSoundSignLeaveTheWindowAsleepUntilTheyFade) {
    const std::vector<StandingCase> cases = {
        {"exit toast", [] { host::send(host::kDoExitToast, 0); }, host::ToastLayer::kSeconds},
        {"first-launch toast", [] { host::DesktopHost::showToast("F2", 5); }, 5},
        {"sound sign", [] { host::DesktopHost::showSoundSign(true); }, host::SoundSignLayer::kSeconds},
    };
    // The fade is the last 0.3 s of the life, so a toast of two seconds stands still for 1.7 s.
    constexpr float kFade = 0.3f;
    constexpr double kTick = 1.0 / 60;
    for (const StandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        ASSERT_FALSE(shownTexts().empty());
        ASSERT_TRUE(Director::shared().secondsUntilDue());
        // The next thing due is the start of the fade, 4.7 s away for the toast of 5 s, give or
        // take a frame.
        EXPECT_NEAR(*Director::shared().secondsUntilDue(), c.seconds - kFade, kTick);

        // A screen's 0.1 s poll is what the window wakes for then.
        auto* poll = m_engine.scene().addChild(std::make_unique<engine::Layer>());
        poll->schedule("poll", 0.1f, [](float) {});
        ASSERT_TRUE(Director::shared().secondsUntilDue());
        EXPECT_NEAR(*Director::shared().secondsUntilDue(), 0.1, kTick);
        // Stops half a second short of the fade, for the toast of 5 s after 4.2 s. By then the
        // poll must still be all that wakes the window.
        runSeconds(c.seconds - kFade - 0.5f);
        EXPECT_LE(*Director::shared().secondsUntilDue(), 0.1 + kTick);
        EXPECT_GT(*Director::shared().secondsUntilDue(), 0.0) << "nothing runs every frame yet";
        // The poll repeats, so it has to go before the end of the case, where nothing may be
        // scheduled.
        m_engine.scene().removeChild(poll);

        // Covers the half second left over and two frames more, 32 in all, to land inside the
        // fade.
        runSeconds(0.5f + 2 * kTick);
        // Zero means due at once: the fade has to be stepped in every frame.
        EXPECT_EQ(Director::shared().secondsUntilDue(), 0.0) << "fading";
        runSeconds(kFade);
        EXPECT_TRUE(shownTexts().empty());
        EXPECT_EQ(Director::shared().secondsUntilDue(), std::nullopt);
    }
}

// One answer to one question. An empty changes says that the answer has no call-back, so the drain
// must leave the globals as they were.
struct DialogCase {
    const char* request;
    int arg;
    const char* button;
    std::map<std::string, int> changes;
};

TEST_F(DesktopHostTest, QuestionsAnswerWithTheCallbacksOfTheSharedTable) {
    const std::vector<DialogCase> cases = {
        {"doGoldPurchase", 3, "Yes", {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 3}}},
        {"doGoldPurchase", 3, "No", {}},
        {"doHeartPurchase", 0, "Yes", {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doNoHeart", 0, "Yes", {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doNoGoldItem", 0, "Yes", {{"m_bItemShopGoldShop", 1}}},
        {"doNoUpgradeGold", 0, "Yes", {{"m_bNoGoldUpgrade", 1}}},
        {"doNoHeartResult", 0, "Yes", {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doNoHeartResult", 0, "No", {{"m_bResultNoHeart", 1}}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.button);
        // Several rows raise the same flag. Without a fresh start it would still be up from the
        // row before, and a missing effect would pass unseen.
        initZumpel();
        const nlohmann::json before = globalsToJson();
        host::send(c.request, c.arg);
        EXPECT_TRUE(shows(host::desktopMessage(c.request, c.arg)));

        tapButton(c.button);
        EXPECT_TRUE(shownTexts().empty()) << "an answered question closes";
        host::drainHostCallbacks();
        EXPECT_TRUE(changedExactly(before, globalsToJson(), c.changes));
    }
}

TEST_F(DesktopHostTest, AQuestionTakesAllInputAndBackMeansNo) {
    // This question has a call-back for either answer, so the two can be told apart: no raises
    // m_bResultNoHeart, yes raises m_bGoldPurchaseOk.
    host::send(host::kDoNoHeartResult, 0);
    tapAt({20, 780});                                                         // outside the panel
    tapAt({240, 400});                                                        // on the panel, off the buttons
    Director::shared().touchesBegan({engine::Touch{1, {120, 318}, {}, {}}});  // began on Yes
    Director::shared().touchesEnded({engine::Touch{1, {20, 20}, {}, {}}});    // ended off it
    EXPECT_EQ(m_input->touches, 0);
    EXPECT_TRUE(shows("Yes")) << "no touch so far answered";
    // Drained here so that an answer posted by one of these touches would show in the flags.
    host::drainHostCallbacks();
    EXPECT_FALSE(m_bResultNoHeart);
    EXPECT_FALSE(m_bGoldPurchaseOk);

    Director::shared().backKey();
    EXPECT_EQ(m_input->backKeys, 0);
    EXPECT_TRUE(shownTexts().empty());
    host::drainHostCallbacks();
    EXPECT_TRUE(m_bResultNoHeart);
    EXPECT_FALSE(m_bGoldPurchaseOk);

    // The same point as on the panel before, where the touch was held back.
    tapAt({240, 400});
    EXPECT_EQ(m_input->touches, 1) << "touches reach the game again once the question is gone";
}

TEST_F(DesktopHostTest, QuestionsAskedTogetherComeUpInTurn) {
    host::send(host::kDoGoldPurchase, 1);
    // Added hidden behind the first; the different pack numbers tell the two questions apart.
    host::send(host::kDoGoldPurchase, 2);
    EXPECT_TRUE(shows(host::desktopMessage(host::kDoGoldPurchase, 1)));
    EXPECT_FALSE(shows(host::desktopMessage(host::kDoGoldPurchase, 2)));

    tapButton("Yes");
    EXPECT_TRUE(shows(host::desktopMessage(host::kDoGoldPurchase, 2)));
    // Drained between the answers, as the second would overwrite the number 1 with 2.
    host::drainHostCallbacks();
    EXPECT_EQ(m_nGoldPurchaseNum, 1);

    tapButton("Yes");
    EXPECT_TRUE(shownTexts().empty());
    host::drainHostCallbacks();
    EXPECT_EQ(m_nGoldPurchaseNum, 2);
}

TEST_F(DesktopHostTest, TheExitRequestClosesTheWindowAndTheCloseButtonIsTheExitCallback) {
    // A direct request closes the window at once, with no drain.
    host::send(host::kDoSmsExit, 0);
    EXPECT_EQ(m_windowCloses, 1);
    EXPECT_TRUE(shownTexts().empty());

    // This way goes round through the queue: nothing happens until the drain, then exitGame sends
    // doSmsExit, which closes the window a second time, and runs the exit handler.
    host::DesktopHost::closeButtonPressed();
    EXPECT_EQ(m_exits, 0);
    host::drainHostCallbacks();
    EXPECT_EQ(m_windowCloses, 2) << "exitGame sends doSmsExit";
    EXPECT_EQ(m_exits, 1);
}

}  // namespace
