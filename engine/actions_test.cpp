/*
 * Runs actions on nodes of a scene with a fake backend, steps the director by chosen frame times,
 * and reads back positions, visibility, textures or a log that the callbacks fill. Starting an
 * action changes nothing by itself: effects appear only once the director steps. Most expectations
 * sit on an exact frame, at 60 frames a second 0.1 s being six frames, so a lost or doubled
 * remainder of time shows up as a wrong count.
 */
#include "engine/actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/testing/fake_backend.h"

namespace engine {
namespace {

class ActionsTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // Creates the node on first use and hands back the same one afterwards. The scene owns it, so
    // a test that counts the scene's children has to include it once node() has been called.
    Node* node() {
        if (m_node == nullptr) m_node = scene().addChild(Node::create());
        return m_node;
    }
    Node* m_node = nullptr;
};

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(ActionsTest, SequenceEndsExactlyAtItsDuration) {
    int frame = 0;
    int calledOnFrame = -1;
    node()->runAction(sequence(moveTo(0.1f, Vec2{30, 60}), callFunc([&] { calledOnFrame = frame; })));
    // The loop runs two frames past the end. Frame 3 is half of 0.1 s, hence (15, 30), and frame 5
    // is still short at x = 25. The callback takes no time, so it runs within frame 6, the one
    // that completes the move.
    for (frame = 1; frame <= 8; ++frame) {
        Director::shared().stepFrame(kFrame);
        if (frame == 3) {
            EXPECT_EQ(node()->position(), (Vec2{15, 30}));
        }
        if (frame == 5) {
            EXPECT_LT(node()->position().x, 30);
        }
    }
    EXPECT_EQ(calledOnFrame, 6);
    EXPECT_EQ(node()->position(), (Vec2{30, 60}));
    EXPECT_EQ(node()->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, LeftoverTimeCarriesIntoTheNextActionOfASequence) {
    std::string log;
    node()->runAction(sequence(delayTime(0.1f), callFunc([&] { log += "a"; }), delayTime(0.1f),
                               callFunc([&] { log += "b"; }), delayTime(0.1f),
                               callFunc([&] { log += "c"; })));
    Director::shared().stepFrame(0.25f);  // 0.1 + 0.1 done, 0.05 into the third delay
    EXPECT_EQ(log, "ab");
    Director::shared().stepFrame(0.04f);
    EXPECT_EQ(log, "ab");
    Director::shared().stepFrame(0.01f);
    EXPECT_EQ(log, "abc");

    // At 30 frames a second, 0.05 + 0.05 ends on the third frame, not the fourth.
    int frames = 0;
    bool done = false;
    node()->runAction(sequence(delayTime(0.05f), delayTime(0.05f), callFunc([&] { done = true; })));
    // The second frame reaches 0.067 s, 0.017 s past the first delay. Dropping that remainder
    // would cost the second delay two more whole frames and make four. The limit of 10 ends the
    // loop if the callback never comes.
    while (!done && frames < 10) {
        Director::shared().stepFrame(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(ActionsTest, CallbacksRunInTheOrderTheirActionsStarted) {
    Node* other = scene().addChild(Node::create());
    std::vector<std::string> order;
    other->runAction(callFunc([&] { order.push_back("other"); }));
    node()->runAction(callFuncN([&](Node* n) { order.push_back(n == node() ? "node" : "?"); }));
    int data = 7;
    // Started last but on the first node, this action tells start order from grouping by node,
    // which would put "other+7" ahead of "node".
    other->runAction(callFuncND(
        [&](Node* n, void* d) {
            order.push_back((n == other ? "other+" : "?") + std::to_string(*static_cast<int*>(d)));
        },
        &data));
    EXPECT_TRUE(order.empty());  // instant actions run on the next step
    Director::shared().stepFrame(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"other", "node", "other+7"}));
}

TEST_F(ActionsTest, RepeatAndRepeatForeverKeepExactRates) {
    int three = 0;
    int forever = 0;
    node()->runAction(repeat(sequence(delayTime(0.1f), callFunc([&] { ++three; })), 3));
    node()->runAction(repeatForever(sequence(delayTime(0.1f), callFunc([&] { ++forever; }))));
    // One second in all, and 0.1 s is 14.4 of these frames. Were each round to start afresh on a
    // frame boundary, it would take 15 frames and only nine would fit; ten shows that the
    // remainder passes from round to round.
    frames(144, 1.0f / 144.0f);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(node()->numberOfRunningActions(), 1u);

    // A part that takes no time repeats once per frame, not without end.
    int instant = 0;
    node()->stopAllActions();
    node()->runAction(repeatForever(callFunc([&] { ++instant; })));
    frames(5, kFrame);
    EXPECT_EQ(instant, 5);
}

TEST_F(ActionsTest, SpawnEndsWithItsLongestPartAndFadesScaleOnTheWay) {
    bool after = false;
    node()->runAction(sequence(spawn(fadeOut(0.2f), scaleTo(0.4f, 2.0f)), callFunc([&] { after = true; })));
    frames(6, kFrame);  // 0.1 s
    // Halfway through the fade 127.5 rounds to 128, while the scale is a quarter of the way from 1
    // to 2.
    EXPECT_EQ(node()->opacity(), 128);
    EXPECT_FLOAT_EQ(node()->scaleX(), 1.25f);
    frames(6, kFrame);
    EXPECT_EQ(node()->opacity(), 0);
    // This makes 23 frames, just short of 0.4 s; the 24th ends the scaling and lets the callback
    // run, long after the fade finished.
    frames(11, kFrame);
    EXPECT_FALSE(after);
    frames(1, kFrame);
    EXPECT_TRUE(after);
    EXPECT_FLOAT_EQ(node()->scaleY(), 2.0f);
}

TEST_F(ActionsTest, InstantActionsShowHidePlaceAndRemoveSelf) {
    node()->runAction(
        sequence(hide(), delayTime(0.1f), show(), place(Vec2{5, 6}), moveBy(0.1f, Vec2{10, 0})));
    frames(1, kFrame);
    EXPECT_FALSE(node()->isVisible());
    frames(12, kFrame);
    EXPECT_TRUE(node()->isVisible());
    // After 13 frames the delay and the move, 0.2 s together, are over. The move counts from where
    // place() put the node, so x is 5 + 10.
    EXPECT_EQ(node()->position(), (Vec2{15, 6}));

    Node* doomed = scene().addChild(Node::create());
    doomed->runAction(sequence(delayTime(0.05f), removeSelf()));
    frames(2, kFrame);
    EXPECT_EQ(doomed->parent(), &scene());
    frames(1, kFrame);
    // The removed node is gone after its third frame, so the check counts the children, of which
    // only node() remains, and leaves the old pointer alone.
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsTimeAndMayRestore) {
    backend.pictures["strip.png"] = Size{40, 10};
    backend.pictures["still.png"] = Size{8, 8};
    Sprite* sprite = scene().addChild(Sprite::create("still.png"));
    std::vector<SpriteFrame> frameList;
    for (int i = 0; i < 4; ++i) frameList.push_back(SpriteFrame{"strip.png", Rect{10.0f * i, 0, 10, 10}});
    sprite->runAction(animate(frameList, 0.1f, true));
    std::vector<float> shownX;
    for (int i = 0; i < 4; ++i) {
        frames(6, kFrame);
        shownX.push_back(sprite->textureRect().x);
    }
    // Frame k shows from k * 0.1 s; after 0.4 s the original picture is back.
    EXPECT_EQ(shownX, (std::vector<float>{10, 20, 30, 0}));
    // An x of 0 would also fit the first strip frame; the path and size prove that the original
    // picture is back.
    EXPECT_EQ(sprite->texturePath(), "still.png");
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
}

TEST_F(ActionsTest, CallbackMayStopItsOwnSequenceOrRemoveItsNode) {
    int after = 0;
    // The second callback takes no time and would run in the same step, so the stop has to take
    // effect inside the running sequence.
    node()->runAction(sequence(callFuncN([](Node* n) { n->stopAllActions(); }), callFunc([&] { ++after; })));
    Node* doomed = scene().addChild(Node::create());
    doomed->runAction(
        sequence(callFuncN([](Node* n) { n->removeFromParent(); }), callFunc([&] { ++after; })));
    frames(3, kFrame);
    // The stopped sequence runs nothing more; the removed node's sequence
    // finishes the step it was in, then the node is gone.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(node()->numberOfRunningActions(), 0u);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(ActionsTest, ActionsWaitWhileTheNodeIsDetachedOrTheDirectorPaused) {
    auto loose = Node::create();
    loose->runAction(moveTo(0.1f, Vec2{10, 0}));
    // Ten frames would be more than enough for the 0.1 s move, so an unchanged position means no
    // time was counted. After the pause the move still needs its full six frames.
    frames(10, kFrame);
    EXPECT_EQ(loose->position(), (Vec2{0, 0}));
    Node* attached = scene().addChild(std::move(loose));
    Director::shared().pause();
    frames(10, kFrame);
    EXPECT_EQ(attached->position(), (Vec2{0, 0}));
    Director::shared().resume();
    frames(6, kFrame);
    EXPECT_EQ(attached->position(), (Vec2{10, 0}));
}

}  // namespace
}  // namespace engine
