/*
 * Tests of the scene graph as seen through a fake backend, which serves pictures by name and
 * records what is drawn, loaded, measured and rasterised. A test builds a small tree under the
 * running scene, draws directly or steps frames through the director, then checks the recorded
 * calls and counters. The first tests cover order, opacity and geometry; later ones cover caching,
 * idle frames, lazy label sizes, snow, and removing, entering and leaving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/testing/fake_backend.h"

namespace engine {
namespace {

class NodeTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // Sizes are registered up front because a sprite takes its content size from the picture:
    // a.png makes a 20 x 10 node.
    NodeTest() {
        backend.pictures["a.png"] = Size{20, 10};
        backend.pictures["b.png"] = Size{4, 4};
    }
    // Draws one frame and lists the paths of its draw calls in call order, so the result shows
    // what lies behind what.
    std::vector<std::string> drawnPaths() {
        Director::shared().drawNow();
        std::vector<std::string> paths;
        for (const auto& call : backend.recorder.calls) paths.push_back(call.path);
        return paths;
    }
};

TEST_F(NodeTest, ChildrenDrawByZOrderThenByArrival) {
    // The name doubles as the asset path, which lets drawnPaths() identify each sprite; the
    // picture must be registered before the sprite asks for it.
    auto make = [&](const std::string& name, int z) {
        backend.pictures[name] = Size{1, 1};
        return scene().addChild(Sprite::create(name), z);
    };
    make("first", 0);
    make("behind", -1);
    Sprite* second = make("second", 0);
    make("front", 2);
    Sprite* parent = make("parent", 1);
    backend.pictures["under-parent"] = Size{1, 1};
    // A negative z puts the child behind its own parent but not behind the parent's siblings: it
    // is drawn after "second" (z 0) and just before "parent" (z 1).
    parent->addChild(Sprite::create("under-parent"), -1);
    EXPECT_EQ(drawnPaths(),
              (std::vector<std::string>{"behind", "first", "second", "under-parent", "parent", "front"}));
    // Changing z on an attached node must re-sort its siblings: 3 is above the 2 of "front", so
    // "second" now comes last.
    second->setZOrder(3);
    EXPECT_EQ(drawnPaths().back(), "second");
}

TEST_F(NodeTest, OpacityMultipliesDownTheTreeAndHiddenSubtreesDrawNothing) {
    Node* group = scene().addChild(Node::create());
    group->setOpacity(128);
    Sprite* sprite = group->addChild(Sprite::create("a.png"));
    sprite->setOpacity(128);
    group->addChild(LayerColor::create(Color4B{0, 0, 0, 192}, 10, 10));
    Director::shared().drawNow();
    ASSERT_EQ(backend.recorder.calls.size(), 2u);
    // Two half opacities multiply: 128 / 255 is about 0.502, and its square is about 0.252.
    EXPECT_NEAR(backend.recorder.calls[0].opacity, 0.25f, 0.01f);
    // A colour layer's own alpha applies to its fill only, times the opacity above it.
    EXPECT_NEAR(backend.recorder.calls[1].opacity, 192.0f / 255 * 128 / 255, 0.01f);
    group->setVisible(false);
    EXPECT_TRUE(drawnPaths().empty());
}

TEST_F(NodeTest, PositionAnchorAndScalePlaceContentInTheWorld) {
    Node* group = scene().addChild(Node::create());
    group->setPosition(100, 200);
    group->setScale(2);
    Sprite* sprite = group->addChild(Sprite::create("a.png"));  // 20 x 10, anchor at its centre
    sprite->setPosition(10, 10);
    // The anchor is the centre, (10, 5) from the corner, so a position of (10, 10) puts the lower
    // left corner at (0, 5).
    EXPECT_EQ(sprite->boundingBox(), (Rect{0, 5, 20, 10}));
    // The group doubles and then shifts the box: x = 100 + 0 * 2, y = 200 + 5 * 2, and 20 x 10
    // becomes 40 x 20.
    EXPECT_EQ(sprite->worldBoundingBox(), (Rect{100, 210, 40, 20}));
    EXPECT_EQ(sprite->convertToWorldSpace(Vec2{0, 0}), (Vec2{100, 210}));
    // The way back: (120, 220) is (10, 10) in the group, and taking off the corner (0, 5) leaves
    // (10, 5), the middle of the sprite.
    EXPECT_EQ(sprite->convertToNodeSpace(Vec2{120, 220}), (Vec2{10, 5}));
    Director::shared().drawNow();
    ASSERT_EQ(backend.recorder.calls.size(), 1u);
    EXPECT_EQ(backend.recorder.calls[0].destination, (Rect{100, 210, 40, 20}));

    sprite->setScaleX(-1);  // mirrored, same place
    EXPECT_EQ(sprite->boundingBox(), (Rect{0, 5, 20, 10}));
    // At scale 0 the box collapses and the mapping has no inverse, so whatever the conversion
    // returns must not count as a hit.
    sprite->setScale(0);
    EXPECT_FALSE(sprite->worldBoundingBox().contains(sprite->convertToNodeSpace(Vec2{120, 220})));
}

TEST_F(NodeTest, ADigitStripSpriteShowsOneFrame) {
    backend.pictures["score_n1.png"] = Size{160, 21};
    // The strip holds ten digits, each 16 wide, so digit 7 starts at x = 112.
    Sprite* digit = scene().addChild(Sprite::create("score_n1.png", Rect{16 * 7, 0, 16, 21}));
    digit->setPosition(200, 673);
    Director::shared().drawNow();
    ASSERT_EQ(backend.recorder.calls.size(), 1u);
    EXPECT_EQ(backend.recorder.calls[0].source, (Rect{112, 0, 16, 21}));
    // Half the frame, not half the strip, is taken off the position: 200 - 8 = 192 and 673 - 10.5
    // = 662.5.
    EXPECT_EQ(backend.recorder.calls[0].destination, (Rect{192, 662.5f, 16, 21}));
    digit->setTextureRect(Rect{16 * 3, 0, 16, 21});
    EXPECT_EQ(digit->textureRect().x, 48);
}

TEST_F(NodeTest, TextureCacheLoadsEachFileOnce) {
    scene().addChild(Sprite::create("a.png"));
    scene().addChild(Sprite::create("a.png"));
    scene().addChild(Sprite::create("missing.png"));
    scene().addChild(Sprite::create("missing.png"));
    // The second a.png comes from the cache, and the missing file adds neither a load nor a cache
    // entry.
    EXPECT_EQ(backend.loads, 1);
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    Director::shared().reloadGraphics();
    EXPECT_EQ(backend.recreations, 1);
}

TEST_F(NodeTest, IdleFramesDrawNothing) {
    Sprite* sprite = scene().addChild(Sprite::create("a.png"));
    std::string text = "0:1";
    Label* label = scene().addChild(Label::create(text, "", 18));
    int ticks = 0;
    // A timer that re-sets what is already shown changes nothing.
    sprite->schedule("tick", 0.1f, [&](float) {
        ++ticks;
        sprite->setPosition(sprite->position());
        sprite->setVisible(true);
        label->setString(text);
    });
    EXPECT_TRUE(Director::shared().drawIfNeeded());
    // The first draw has rasterised the label, so this is the baseline for the counts below.
    const int rasterised = backend.textRenders;
    for (int i = 0; i < 60; ++i) {
        Director::shared().stepFrame(1.0f / 60.0f);
        EXPECT_FALSE(Director::shared().drawIfNeeded()) << "frame " << i;
    }
    // 60 frames of 1/60 s make one second, which holds ten intervals of 0.1 s; the timer did run,
    // yet no frame was drawn.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(backend.textRenders, rasterised);
    EXPECT_EQ(backend.frames, 1);

    // Each real change draws one frame.
    // Text is rasterised when drawn, once for any number of changes.
    label->setString("0:9");
    text = "0:0";
    label->setString(text);
    EXPECT_EQ(backend.textRenders, rasterised);
    // Asking for the size measures the new text without rasterising it, so the count checked below
    // rises only with the draw.
    EXPECT_EQ(label->contentSize().width, 3 * testing::FakeBackend::kCharWidth);
    EXPECT_TRUE(Director::shared().drawIfNeeded());
    EXPECT_EQ(backend.textRenders, rasterised + 1);
    EXPECT_FALSE(Director::shared().drawIfNeeded());
    sprite->runAction(moveBy(0.05f, Vec2{3, 0}));
    int drawn = 0;
    for (int i = 0; i < 10; ++i) {
        Director::shared().stepFrame(1.0f / 60.0f);
        drawn += Director::shared().drawIfNeeded() ? 1 : 0;
    }
    // The move lasts 0.05 s, three frames of 1/60 s; the seven frames after it find nothing
    // changed.
    EXPECT_EQ(drawn, 3);
    // A change to a node outside the running scene draws nothing.
    auto loose = Sprite::create("a.png");
    loose->setPosition(9, 9);
    EXPECT_FALSE(Director::shared().drawIfNeeded());
}

TEST_F(NodeTest, ALabelMeasuresItsTextOnlyWhenItsSizeIsNeeded) {
    Label* label = scene().addChild(Label::create("abc", "", 18));
    label->setString("abcd");
    label->setFontSize(20);
    label->setPosition(100, 100);
    EXPECT_EQ(backend.measures, 0);
    EXPECT_EQ(label->contentSize(), (Size{4 * testing::FakeBackend::kCharWidth, 20}));
    // The text is 40 wide and 20 high around (100, 100), giving a corner at (80, 90). This second
    // read uses the size already measured, so the count stays at one.
    EXPECT_EQ(label->worldBoundingBox(), (Rect{80, 90, 40, 20}));
    EXPECT_EQ(backend.measures, 1);

    // Every way of reading the size sees the new text.
    label->setString("ab");
    EXPECT_EQ(label->boundingBox(), (Rect{90, 90, 20, 20}));
    // A new alignment makes the size stale again although the text is the same, hence the third
    // measurement when the conversion reads it.
    label->setAlignment(TextAlignment::Left);
    EXPECT_EQ(label->convertToNodeSpace(Vec2{90, 90}), (Vec2{0, 0}));
    EXPECT_EQ(backend.measures, 3);

    // A box of given dimensions keeps them; text set without a backend stays
    // empty even once one is back.
    Label* boxed = scene().addChild(Label::create("abc", "", 18, Size{100, 0}, TextAlignment::Left));
    // The given width of 100 is kept, while the height of 0 is filled in from the one line of
    // text, 18.
    EXPECT_EQ(boxed->contentSize(), (Size{100, 18}));
    Director::shared().setBackend(nullptr);
    Label* early = scene().addChild(Label::create("abc", "", 18));
    Director::shared().setBackend(&backend);
    EXPECT_EQ(early->contentSize(), Size{});
}

TEST_F(NodeTest, HiddenSnowCostsNoFramesAndShownSnowFalls) {
    Node* popup = scene().addChild(Node::create());
    popup->setVisible(false);
    ParticleSnow* snow = popup->addChild(ParticleSnow::create());
    snow->setLife(5);
    // 700 particles over a life of 5 s give 140 flakes a second, enough to make the count below
    // exact.
    snow->setEmissionRate(snow->totalParticles() / 5.0f);
    // Uses up the frame owed for building the tree, so that a later draw could only come from the
    // snow.
    Director::shared().drawIfNeeded();
    for (int i = 0; i < 30; ++i) {
        Director::shared().stepFrame(1.0f / 60.0f);
        EXPECT_FALSE(Director::shared().drawIfNeeded());
    }
    EXPECT_EQ(snow->liveParticleCount(), 0u);
    popup->setVisible(true);
    Director::shared().stepFrame(0.5f);  // capped at 0.25 s: 35 flakes
    // 140 a second for 0.25 s is 35. The half second spent hidden added nothing, since the
    // emitter's timer counts no time while the popup is hidden.
    EXPECT_EQ(snow->liveParticleCount(), 35u);
    EXPECT_TRUE(Director::shared().drawIfNeeded());
    // Fill squares without a texture, all above the canvas top minus their fall.
    for (const auto& call : backend.recorder.calls) EXPECT_GT(call.destination.y, 700);
}

TEST_F(NodeTest, SnowRepeatsExactly) {
    auto run = [&] {
        ParticleSnow* snow = scene().addChild(ParticleSnow::create());
        snow->setSpeed(130);
        frames(60, 1.0f / 60.0f);
        Director::shared().drawNow();
        std::vector<Rect> where;
        for (const auto& call : backend.recorder.calls) where.push_back(call.destination);
        snow->removeFromParent();
        // Removed nodes are destroyed at the end of a frame, so one frame of zero length clears
        // the old emitter without moving the simulation on.
        frames(1, 0);
        return where;
    };
    const std::vector<Rect> first = run();
    EXPECT_FALSE(first.empty());
    // Each emitter starts its own generator from the same seed, so a second one must place its
    // flakes exactly like the first.
    EXPECT_EQ(run(), first);
}

TEST_F(NodeTest, ChildrenListStaysValidWhileRemovingInALoop) {
    for (int i = 0; i < 5; ++i) scene().addChild(Node::create());
    // The loop walks a list that children() returns by reference, so removing a child must leave
    // that list untouched until children() is called again.
    for (Node* child : scene().children()) child->removeFromParent();
    EXPECT_TRUE(scene().children().empty());
    Node* kept = scene().addChild(Node::create(), 0, 42);
    EXPECT_EQ(scene().childByTag(42), kept);
    scene().removeAllChildren();
    EXPECT_EQ(scene().childByTag(42), nullptr);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    // Logs through a pointer to a string in the test, so the record can be read whatever becomes
    // of the node.
    struct Probe : Node {
        explicit Probe(std::string* log) : log(log) {}
        void onEnter() override { *log += "enter "; }
        void onExit() override { *log += "exit "; }
        std::string* log;
    };
    std::string log;
    auto probe = std::make_unique<Probe>(&log);
    Probe* raw = probe.get();
    auto holder = Node::create();
    // The holder is not attached yet, so the probe must not enter here; it enters when the holder
    // joins the scene and the whole subtree starts running.
    holder->addChild(std::move(probe));
    EXPECT_FALSE(raw->isRunning());
    scene().addChild(std::move(holder));
    EXPECT_TRUE(raw->isRunning());
    EXPECT_TRUE(raw->isShownOnScreen());
    Director::shared().runWithScene(Scene::create());
    // The probe is read after its scene was replaced, so this relies on the old scene not being
    // destroyed at once.
    EXPECT_FALSE(raw->isRunning());
    EXPECT_EQ(log, "enter exit ");
}

}  // namespace
}  // namespace engine
