#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/fake_backend.h"

namespace engine {
namespace {

class SchedulerTest : public ::testing::Test, public testing::EngineFixture {};

// One timer interval and frame rate, with the number of firings expected in each second of game
// time.
struct RateCase {
    float interval;
    int fps;
    int perSecond;
};

TEST_F(SchedulerTest, TimersKeepTheirRateAtAnyFrameRate) {
    // The frame length seldom divides the interval: at 144 fps a tenth lasts 14.4 frames, and at
    // 30 fps an interval of 0.02 s has to fire 50 times in 30 frames, so some frames fire twice.
    const RateCase cases[] = {{0.1f, 30, 10},  {0.1f, 60, 10},  {0.1f, 144, 10},
                              {0.02f, 30, 50}, {0.02f, 60, 50}, {0.02f, 144, 50}};
    for (const RateCase& c : cases) {
        Node* node = scene().addChild(Node::create());
        int fired = 0;
        node->schedule("tick", c.interval, [&](float) { ++fired; });
        const float dt = 1.0f / static_cast<float>(c.fps);
        frames(c.fps, dt);
        EXPECT_EQ(fired, c.perSecond) << c.interval << " s at " << c.fps << " fps, first second";
        // Another 59 seconds bring the total to one minute, where a small error per firing would
        // have added up to a missing or extra call.
        frames(c.fps * 59, dt);
        EXPECT_EQ(fired, c.perSecond * 60) << c.interval << " s at " << c.fps << " fps, one minute";
        // The call-back refers to this round's fired counter, so the node has to leave the scene
        // before the next case steps any frames.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, SixFramesOfOneSixtiethFireATenthOnceOnTheSixth) {
    Node* node = scene().addChild(Node::create());
    std::vector<int> firedAfterFrame;
    int fired = 0;
    node->schedule("tick", 0.1f, [&](float) { ++fired; });
    for (int frame = 0; frame < 6; ++frame) {
        Director::shared().stepFrame(1.0f / 60.0f);
        firedAfterFrame.push_back(fired);
    }
    // Six steps of 1/60 s make exactly one interval. Rounding that lost even a little time would
    // push the firing to the seventh frame.
    EXPECT_EQ(firedAfterFrame, (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

// A window sleeps until the director says work is due: the query must
// never sleep past a firing, and frames before it must change nothing.
TEST_F(SchedulerTest, DueTimeIsTheNextFiringOrNowWhileAnActionRuns) {
    Director& director = Director::shared();
    EXPECT_EQ(director.secondsUntilDue(), std::nullopt);
    Node* node = scene().addChild(Node::create());
    int fired = 0;
    node->schedule("slow", 0.5f, [&](float) { ++fired; });
    node->schedule("tick", 0.1f, [&](float) { ++fired; });
    ASSERT_TRUE(director.secondsUntilDue());
    // The earliest timer decides, not the one registered first: tick is due in 0.1 s, slow in 0.5
    // s.
    EXPECT_NEAR(*director.secondsUntilDue(), 0.1, 1e-9);
    frames(4, 1.0f / 60.0f);
    // Four frames have used 0.0667 s of the interval, which leaves 0.0333 s.
    EXPECT_NEAR(*director.secondsUntilDue(), 0.1 - 4.0 / 60.0, 1e-9);
    frames(2, 1.0f / 60.0f);
    EXPECT_EQ(fired, 1);
    // Tick has just fired and starts a full interval again, while slow still has 0.4 s to go.
    EXPECT_NEAR(*director.secondsUntilDue(), 0.1, 1e-9);

    // Detached nodes and a paused director have nothing due.
    Node* detached = scene().addChild(Node::create());
    detached->runAction(delayTime(1.0f));
    // A running action needs a step in each frame, so the answer is 0 even though the next timer
    // is 0.1 s away.
    EXPECT_EQ(director.secondsUntilDue(), 0.0);
    detached->removeFromParent();
    EXPECT_NEAR(*director.secondsUntilDue(), 0.1, 1e-9);
    director.pause();
    EXPECT_EQ(director.secondsUntilDue(), std::nullopt);
    director.resume();

    // A timer of interval 0 runs every frame.
    node->schedule("every", 0.0f, [](float) {});
    EXPECT_EQ(director.secondsUntilDue(), 0.0);
}

// Hiding a node puts only its drawing timers to sleep: a rule's timer on a
// hidden node keeps its rate and keeps the loop awake for its firings.
TEST_F(SchedulerTest, HiddenNodesSleepOnlyInTheirDrawingTimers) {
    Director& director = Director::shared();
    Node* popup = scene().addChild(Node::create());
    Node* inside = popup->addChild(Node::create());
    int drawn = 0;
    int ruled = 0;
    inside->scheduleWhileShown("snow", 0.0f, [&](float) { ++drawn; });
    popup->setVisible(false);
    EXPECT_EQ(director.secondsUntilDue(), std::nullopt);
    inside->schedule("rule", 0.1f, [&](float) { ++ruled; });
    EXPECT_NEAR(*director.secondsUntilDue(), 0.1, 1e-9);
    frames(60, 1.0f / 60.0f);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(ruled, 10);
    popup->setVisible(true);
    EXPECT_EQ(director.secondsUntilDue(), 0.0);
    frames(6, 1.0f / 60.0f);
    EXPECT_EQ(drawn, 6);
    EXPECT_EQ(ruled, 11);
    // A drawing timer with an interval counts no hidden time.
    inside->unschedule("snow");
    inside->unschedule("rule");
    inside->scheduleWhileShown("blink", 0.5f, [&](float) { ++drawn; });
    popup->setVisible(false);
    frames(60, 1.0f / 60.0f);
    popup->setVisible(true);
    EXPECT_NEAR(*director.secondsUntilDue(), 0.5, 1e-9);
    EXPECT_EQ(drawn, 6);
}

TEST_F(SchedulerTest, LongFrameFiresSeveralTimesUpToTheCap) {
    Node* node = scene().addChild(Node::create());
    int tenths = 0;
    int fiftieths = 0;
    node->schedule("tenth", 0.1f, [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.1f);
        ++tenths;
    });
    node->schedule("fiftieth", 0.02f, [&](float) { ++fiftieths; });
    // Five seconds of stall count as one capped frame of 0.25 s.
    Director::shared().stepFrame(5.0f);
    // 0.25 s holds two tenths with 0.05 s left over, and twelve fiftieths (0.24 s) with 0.01 s
    // left over.
    EXPECT_EQ(tenths, 2);
    EXPECT_EQ(fiftieths, 12);
    // The remainder carries: 0.05 s more completes the third tenth.
    Director::shared().stepFrame(0.05f);
    EXPECT_EQ(tenths, 3);
    // The 0.01 s left over and the new 0.05 s make 0.06 s, which is three more fiftieths.
    EXPECT_EQ(fiftieths, 15);
    // Game time counts the capped 0.25 s plus 0.05 s, not the five seconds of the stall.
    EXPECT_DOUBLE_EQ(Director::shared().gameTime(), 0.3);
}

TEST_F(SchedulerTest, TimersFireInRegistrationOrderAcrossNodes) {
    Node* a = scene().addChild(Node::create());
    Node* b = scene().addChild(Node::create());
    std::string order;
    // Registration runs against the order of the nodes in the scene and mixes the intervals, so a
    // pass sorted by node or by due time would give another string.
    b->schedule("b1", 0.1f, [&](float) { order += "b1 "; });
    a->schedule("a1", 0.1f, [&](float) { order += "a1 "; });
    b->schedule("b2", 0.05f, [&](float) { order += "b2 "; });
    a->schedule("a0", 0, [&](float) { order += "a0 "; });
    frames(6, 1.0f / 60.0f);
    // Frame 3 brings b2 (0.05 s), frame 6 b1, a1 and b2 again; a0 runs every frame.
    EXPECT_EQ(order, "a0 a0 b2 a0 a0 a0 b1 a1 b2 a0 ");
}

TEST_F(SchedulerTest, TimersRunOnlyAttachedAndUnpaused) {
    auto loose = Node::create();
    int looseFired = 0;
    loose->schedule("tick", 0.1f, [&](float) { ++looseFired; });
    Node* node = scene().addChild(Node::create());
    int fired = 0;
    node->schedule("tick", 0.1f, [&](float) { ++fired; });

    Director::shared().pause();
    frames(60, 1.0f / 60.0f);
    EXPECT_EQ(fired, 0);
    // Game time stands still during a pause, so no backlog waits to be fired on resuming.
    EXPECT_DOUBLE_EQ(Director::shared().gameTime(), 0);
    Director::shared().resume();
    frames(60, 1.0f / 60.0f);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(looseFired, 0);

    // Attached later, the loose node's timer starts counting from then.
    scene().addChild(std::move(loose));
    frames(6, 1.0f / 60.0f);
    // Had the second spent outside the scene been counted, the backlog would have fired as well
    // and the count would be far above 1.
    EXPECT_EQ(looseFired, 1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesItsIntervalAndUnscheduleStopsIt) {
    Node* node = scene().addChild(Node::create());
    int fired = 0;
    node->schedule("tick", 0.1f, [&](float) { ++fired; });
    node->schedule("tick", 0.5f, [&](float) { fired += 100; });
    EXPECT_EQ(Scheduler::shared().timerCount(), 1u);
    frames(60, 1.0f / 60.0f);
    // One second holds two intervals of 0.5 s, each adding 100. Any firing of the replaced
    // call-back would show up as single units.
    EXPECT_EQ(fired, 200);
    node->unschedule("tick");
    EXPECT_FALSE(node->isScheduled("tick"));
    frames(60, 1.0f / 60.0f);
    EXPECT_EQ(fired, 200);
}

TEST_F(SchedulerTest, CallbacksMayRemoveTheirOwnNodeOrASiblingOrAddNodes) {
    Node* self = scene().addChild(Node::create());
    Node* sibling = scene().addChild(Node::create());
    int selfFired = 0;
    int siblingFired = 0;
    int addedFired = 0;
    self->schedule("tick", 0.1f, [&](float) {
        ++selfFired;
        // Adds a node with a timer of its own, then removes itself and its sibling.
        Node* added = scene().addChild(Node::create());
        added->schedule("tick", 0.1f, [&](float) { ++addedFired; });
        // Kills the timer whose call-back is running. The function survives because fireTimer()
        // holds its own reference to it until it returns.
        self->unscheduleAll();
        self->removeFromParent();
        sibling->removeFromParent();
    });
    sibling->schedule("tick", 0.1f, [&](float) { ++siblingFired; });
    Director::shared().stepFrame(0.25f);  // due twice: stops after the first call
    EXPECT_EQ(selfFired, 1);
    // The sibling's timer was due in the same pass but comes later in the list, and by then its
    // node has left the scene.
    EXPECT_EQ(siblingFired, 0);
    EXPECT_EQ(addedFired, 0);  // scheduled during the frame: counts from the next one
    EXPECT_EQ(scene().children().size(), 1u);
    frames(6, 1.0f / 60.0f);
    EXPECT_EQ(addedFired, 1);
}

TEST_F(SchedulerTest, RemovedNodeIsDestroyedAtTheEndOfTheFrame) {
    // Reports its destruction through a flag owned by the test, which can still be read when the
    // node is gone.
    struct Probe : Node {
        explicit Probe(bool* destroyed) : destroyed(destroyed) {}
        ~Probe() override { *destroyed = true; }
        bool* destroyed;
    };
    bool destroyed = false;
    Node* probe = scene().addChild(std::make_unique<Probe>(&destroyed));
    bool stillAliveInCallback = false;
    probe->schedule("tick", 0, [&](float) {
        probe->removeFromParent();
        stillAliveInCallback = !destroyed;
        probe->setPosition(1, 1);  // still a valid object
    });
    Director::shared().stepFrame(1.0f / 60.0f);
    EXPECT_TRUE(stillAliveInCallback);
    EXPECT_TRUE(destroyed);
    // The entry was swept along with its node, so no timer is left pointing at a destroyed object.
    EXPECT_EQ(Scheduler::shared().timerCount(), 0u);
}

}  // namespace
}  // namespace engine
