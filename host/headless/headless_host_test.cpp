/*
 * Checks that the headless host records requests in order and that scripted answers reach the
 * game's globals only through the call-back queue. The tests send a request, drain the queue by
 * hand where a frame would do it, and compare the globals before and after. Globals and queue are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/callbacks.h"
#include "host/changed_globals.h"
#include "state/globals.h"
#include "state/globals_json.h"

namespace {

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drained before the reset, so that call-backs left over from earlier code cannot change
        // the fresh globals.
        host::drainHostCallbacks();
        initZumpel();
    }
    void TearDown() override { host::drainHostCallbacks(); }

    host::HeadlessHost m_host;
};

TEST_F(HeadlessHostTest, RecordsEveryRequestUntilTaken) {
    m_host.send("doExitToast", 0);
    m_host.send("doGoldPurchase", 4);
    m_host.send("doExitToast", 0);
    EXPECT_EQ(m_host.takeRequests(), (std::vector<host::SentRequest>{
                                         {"doExitToast", 0}, {"doGoldPurchase", 4}, {"doExitToast", 0}}));
    EXPECT_TRUE(m_host.takeRequests().empty());

    m_host.send("doNoHeart", 0);
    // The JSON library sorts object keys, hence arg before name.
    EXPECT_EQ(m_host.takeRequestsJson().dump(), R"([{"arg":0,"name":"doNoHeart"}])");
    EXPECT_EQ(m_host.takeRequestsJson().dump(), "[]");
}

TEST_F(HeadlessHostTest, AnswersNothingUntilTheScriptSaysSo) {
    const nlohmann::json before = globalsToJson();
    for (std::string_view name : host::kRequestNames) m_host.send(std::string(name), 1);
    // Runs whatever the requests might have posted; without it the comparison would pass even if
    // an answer were waiting.
    host::drainHostCallbacks();
    EXPECT_EQ(globalsToJson(), before);
}

struct AnswerCase {
    const char* request;
    int arg;
    bool yes;
    // The globals expected to differ afterwards, with their new values; an empty map means that
    // nothing may change.
    std::map<std::string, int> changes;
};

TEST_F(HeadlessHostTest, ScriptedAnswersPostTheCallbackOfTheSharedTable) {
    // A yes to doGoldPurchase carries its own argument, 4, as the pack number, while the heart
    // requests are sent with 0 and yield pack 6. Among the no rows, only doNoHeartResult changes a
    // global.
    const std::vector<AnswerCase> cases = {
        {"doHeartPurchase", 0, true, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doHeartPurchase", 0, false, {}},
        {"doNoHeart", 0, true, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doGoldPurchase", 4, true, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 4}}},
        {"doGoldPurchase", 4, false, {}},
        {"doNoGoldItem", 0, true, {{"m_bItemShopGoldShop", 1}}},
        {"doNoUpgradeGold", 0, true, {{"m_bNoGoldUpgrade", 1}}},
        {"doNoHeartResult", 0, true, {{"m_bGoldPurchaseOk", 1}, {"m_nGoldPurchaseNum", 6}}},
        {"doNoHeartResult", 0, false, {{"m_bResultNoHeart", 1}}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.request) + (c.yes ? " yes" : " no"));
        initZumpel();
        // A new host for each row, so an answer set by an earlier row cannot carry over.
        host::HeadlessHost headless;
        const nlohmann::json before = globalsToJson();
        ASSERT_TRUE(headless.setAnswer(c.request, c.yes));
        headless.send(c.request, c.arg);
        EXPECT_EQ(globalsToJson(), before) << "the answer arrives as a call-back, at the next drain";
        host::drainHostCallbacks();
        EXPECT_TRUE(changedExactly(before, globalsToJson(), c.changes));
        EXPECT_EQ(headless.takeRequests(), (std::vector<host::SentRequest>{{c.request, c.arg}}));
    }
}

TEST_F(HeadlessHostTest, AnswerAppliesToEveryLaterRequestAndCanChange) {
    ASSERT_TRUE(m_host.setAnswer("doGoldPurchase", true));
    m_host.send("doGoldPurchase", 1);
    host::drainHostCallbacks();
    EXPECT_EQ(m_nGoldPurchaseNum, 1);
    m_host.send("doGoldPurchase", 5);
    host::drainHostCallbacks();
    EXPECT_EQ(m_nGoldPurchaseNum, 5);

    ASSERT_TRUE(m_host.setAnswer("doGoldPurchase", false));
    // Reset by hand, because the yes answers above have set it; otherwise the check below could
    // not tell whether the no was respected.
    m_bGoldPurchaseOk = false;
    m_host.send("doGoldPurchase", 2);
    host::drainHostCallbacks();
    EXPECT_FALSE(m_bGoldPurchaseOk);
    EXPECT_EQ(m_nGoldPurchaseNum, 5);
}

TEST_F(HeadlessHostTest, RequestsThatAskNothingTakeNoAnswer) {
    // The last two names are not in kRequestNames at all; the others are requests without a
    // question.
    for (const char* name : {"doExitToast", "doSmsExit", "doMoreGame", "doNotBuyItem", "doNoItem",
                             "doNoItem2", "doSubMissionNotOpen", "doNoSuchThing", "okHeart"}) {
        EXPECT_FALSE(m_host.setAnswer(name, true)) << name;
    }
}

}  // namespace
