/*
 * Tests the call-back queue from the post to the globals it changes. The fixture drains leftovers,
 * sets up the globals and installs a host and an exit handler that write to one event list, so
 * their order can be compared. The tests then post, drain and look at the globals, the confirmed
 * purchases or the events; the last one posts from a second thread while the test thread drains.
 */
#include "host/callbacks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/changed_globals.h"
#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/globals_json.h"
#include "state/requests.h"

namespace {

class RecordingHost : public host::Host {
public:
    explicit RecordingHost(std::vector<std::string>& events) : m_events(events) {}
    void send(const std::string& name, int arg) override {
        m_events.push_back("request " + name + " " + std::to_string(arg));
    }

private:
    std::vector<std::string>& m_events;
};

class CallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue outlives a test. Anything left in it must run before initZumpel(), or its
        // effect would show up in this test's globals.
        host::drainHostCallbacks();
        initZumpel();
        host::setHost(std::make_unique<RecordingHost>(m_events));
        host::setExitHandler([this] { m_events.push_back("exit"); });
    }
    void TearDown() override {
        host::drainHostCallbacks();
        host::setHost(nullptr);
        // The handler captures this fixture and must not outlive it.
        host::setExitHandler({});
    }

    std::vector<std::string> m_events;
};

// One call-back by name with its argument, and the globals it may change. changedExactly() also
// fails on a change that is not listed.
struct EffectCase {
    const char* name;
    int arg;
    std::map<std::string, int> changes;
};

TEST_F(CallbacksTest, EachCallbackStoresExactlyItsEffectAtTheNextDrain) {
    const std::vector<EffectCase> cases = {
        {"okHeartPurchase", 0, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"okHeart", 0, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"saveGold", 3, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 3}}},
        {"goldShop", 0, {{"m_nGameVisibleFlag", 1}, {"m_nPreFlag", 11}, {"m_nNowFlag", 5}}},
        {"itemShopGoldShop", 0, {{"m_bItemShopGoldShop", 1}}},
        {"upgradeShop", 0, {{"m_bShopUpgrade", 1}}},
        {"upgradeGoldShop", 0, {{"m_bNoGoldUpgrade", 1}}},
        {"noHeartMain", 0, {{"m_bResultNoHeart", 1}}},
        {"okGameContinue", 0, {{"m_nBackKeyVisible", 2}}},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        initZumpel();
        // goldShop's row expects this 11 in m_nPreFlag after the drain.
        m_nGameFlag = 11;
        m_nBackKeyVisible = kBackIdle;
        const nlohmann::json before = globalsToJson();

        ASSERT_TRUE(host::postHostCallback(c.name, c.arg));
        EXPECT_EQ(globalsToJson(), before) << "a posted call-back must wait for the drain";

        host::drainHostCallbacks();
        EXPECT_TRUE(changedExactly(before, globalsToJson(), c.changes));
    }
    EXPECT_TRUE(m_events.empty());
}

TEST_F(CallbacksTest, ExitGameSendsTheExitRequestThenEndsTheApplication) {
    const nlohmann::json before = globalsToJson();
    host::postHostCallback(host::Callback::exitGame);
    EXPECT_TRUE(m_events.empty());
    host::drainHostCallbacks();
    EXPECT_EQ(m_events, (std::vector<std::string>{"request doSmsExit 0", "exit"}));
    EXPECT_EQ(globalsToJson(), before);
}

TEST_F(CallbacksTest, EffectsRunOnceInPostingOrder) {
    host::postHostCallback(host::Callback::saveGold, 2);
    host::postHostCallback(host::Callback::okHeart);
    host::postHostCallback(host::Callback::saveGold, 4);
    host::drainHostCallbacks();
    // The global keeps just the last number posted, while the list of confirmed purchases holds
    // all three.
    EXPECT_EQ(m_nGoldPurchaseNum, 4);
    EXPECT_EQ(takeConfirmedPurchases(), (std::vector<int>{2, kHeartPurchaseCode, 4}))
        << "every confirmation queued for crediting, none replacing another";

    // Lowered by hand, so that an effect run a second time would raise it again and be seen.
    m_bGoldPurchaseOk = false;
    host::drainHostCallbacks();
    EXPECT_FALSE(m_bGoldPurchaseOk) << "a drained effect must not run again";
    EXPECT_TRUE(takeConfirmedPurchases().empty());
}

TEST_F(CallbacksTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (host::Callback callback : host::kCallbacks) {
        EXPECT_EQ(host::callbackByName(host::callbackName(callback)), callback);
    }
    // Names must match exactly: this one differs from okHeart in the case of one letter, and
    // doSmsExit below is a request, not a call-back.
    EXPECT_FALSE(host::postHostCallback("okheart", 0));
    EXPECT_FALSE(host::postHostCallback("", 0));
    EXPECT_FALSE(host::postHostCallback("doSmsExit", 0));
    const nlohmann::json before = globalsToJson();
    host::drainHostCallbacks();
    EXPECT_EQ(globalsToJson(), before);
}

// Built with ThreadSanitizer this reports any call-back that touches the
// globals off the engine thread.
TEST_F(CallbacksTest, CallbacksFromAnotherThreadReachTheEngineThreadInOrder) {
    constexpr int kPosts = 20000;
    std::atomic<bool> done{false};
    std::thread hostThread([&] {
        for (int n = 1; n <= kPosts; ++n) {
            // The numbers rise by one, so a smaller number after a larger one proves a reordering.
            host::postHostCallback(host::Callback::saveGold, n);
            if (n % 100 == 0) host::postHostCallback("okGameContinue", 0);
        }
        done = true;
    });

    int lastSeen = 0;
    bool sawOutOfOrder = false;
    int frames = 0;
    // Both conditions are needed. When done is seen, posts may still be queued; when 20000 is
    // seen, the thread may still have its last okGameContinue to post.
    while (!done.load() || lastSeen != kPosts) {
        host::drainHostCallbacks();
        // What a frame's timers do with the stores.
        if (m_nGoldPurchaseNum < lastSeen) sawOutOfOrder = true;
        // One drain may apply many posts, so lastSeen can jump from 40 to 900; only a step down
        // counts as wrong.
        lastSeen = m_nGoldPurchaseNum;
        if (m_nBackKeyVisible == kBackPending) m_nBackKeyVisible = kBackIdle;
        m_bGoldPurchaseOk = false;
        ++frames;
    }
    hostThread.join();

    EXPECT_FALSE(sawOutOfOrder);
    EXPECT_EQ(lastSeen, kPosts);
    EXPECT_GT(frames, 0);
}

}  // namespace
