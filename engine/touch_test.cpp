/*
 * Checks how the director routes touches and the back key to menus and layers. The fixture puts a
 * recording layer in the scene, with a menu holding one picture button on it. Layer handlers and
 * item callbacks append to one shared log, so comparing it with a list of strings checks who was
 * called, in which order, and that nobody else was. Tests that send several taps clear the log
 * between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/testing/fake_backend.h"

namespace engine {
namespace {

// Records what it receives, as "name:phase:id@x,y" entries.
class RecordingLayer : public Layer {
public:
    // The log is borrowed. It is a member of the test class and is destroyed before the
    // EngineFixture base resets the director, so a layer must not write to it from a destructor.
    RecordingLayer(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {
        setTouchEnabled(true);
    }
    void onTouchesBegan(const Touches& touches) override { record("began", touches); }
    void onTouchesMoved(const Touches& touches) override { record("moved", touches); }
    void onTouchesEnded(const Touches& touches) override { record("ended", touches); }
    void onTouchesCancelled(const Touches& touches) override { record("cancelled", touches); }
    void onBackKey() override { m_log->push_back(m_name + ":back"); }
    Touches lastTouches;

private:
    void record(const std::string& phase, const Touches& touches) {
        // The whole set is kept because the log entries show only the id and the current location,
        // not the start and previous ones.
        lastTouches = touches;
        for (const Touch& t : touches) {
            m_log->push_back(m_name + ":" + phase + ":" + std::to_string(t.id) + "@" +
                             std::to_string(static_cast<int>(t.location.x)) + "," +
                             std::to_string(static_cast<int>(t.location.y)));
        }
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

// Inside namespace engine a plain testing means engine::testing, so GoogleTest's own namespace
// needs the leading colons.
class TouchTest : public ::testing::Test, public testing::EngineFixture {
protected:
    TouchTest() {
        // Pictures are registered before anything asks for them, since the texture cache remembers
        // a path that failed to load.
        backend.pictures["btn.png"] = Size{40, 20};
        backend.pictures["btn_on.png"] = Size{40, 20};
        backend.pictures["btn_off.png"] = Size{40, 20};
        root = scene().addChild(std::make_unique<RecordingLayer>("root", &log));
        menu = root->addChild(Menu::create(), 5);
        item = menu->addItem(MenuItemImage::create("btn.png", "btn_on.png", "btn_off.png",
                                                   [this](MenuItemImage*) { log.push_back("item"); }));
        item->setPosition(100, 100);  // picture x 80..120, y 90..110
    }
    // Start and previous locations stay zero here because the dispatcher fills them in from its
    // own record.
    static Touches at(float x, float y, int id = 0) { return {Touch{id, Vec2{x, y}, {}, {}}}; }
    void tap(float x, float y) {
        Director::shared().touchesBegan(at(x, y));
        Director::shared().touchesEnded(at(x, y));
    }

    std::vector<std::string> log;
    RecordingLayer* root = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
};

// The first tap logs only the item, so the layer under the menu saw neither its beginning nor its
// end. The second is 200 points away from the item on both axes, and the layer gets both phases.
TEST_F(TouchTest, MenuKeepsTheTouchThatBeganOnAnItemAndLayersGetTheRest) {
    tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"item"}));
    log.clear();
    tap(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"root:began:0@300,300", "root:ended:0@300,300"}));
}

// The near edges belong to the picture and the far edges do not: x 80 and y 90 hit, while x 120
// and y 110 miss, though 119.9 and 109.9 still hit.
TEST_F(TouchTest, HitAreaIsThePicturesRectangle) {
    const struct {
        float x, y;
        bool hit;
    } cases[] = {
        {80, 90, true}, {119.9f, 109.9f, true}, {120, 100, false}, {100, 110, false}, {79.9f, 100, false}};
    for (const auto& c : cases) {
        log.clear();
        tap(c.x, c.y);
        EXPECT_EQ(log.size() == 1 && log[0] == "item", c.hit) << c.x << "," << c.y;
    }
}

TEST_F(TouchTest, PressedPictureWhileHeldAndActivatedOnlyWhenEndedOnTheItem) {
    Director& director = Director::shared();
    director.touchesBegan(at(100, 100));
    EXPECT_EQ(item->shownImage(), "btn_on.png");
    // The touch stays with the menu while it is off the item: the normal picture returns, and
    // moving back presses the item again.
    director.touchesMoved(at(200, 100));
    EXPECT_EQ(item->shownImage(), "btn.png");
    director.touchesMoved(at(110, 95));
    EXPECT_EQ(item->shownImage(), "btn_on.png");
    director.touchesMoved(at(200, 200));
    director.touchesEnded(at(200, 200));
    // Moving off and ending elsewhere activates nothing, and the layer never saw the touch.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(item->shownImage(), "btn.png");
}

// Each block undoes its change before the next, so that every cause is tested alone. An unclaimed
// touch falls through to the root layer with both its phases.
TEST_F(TouchTest, DisabledOrHiddenItemsAndMenusTakeNothing) {
    const std::vector<std::string> toLayer{"root:began:0@100,100", "root:ended:0@100,100"};
    item->setEnabled(false);
    EXPECT_EQ(item->shownImage(), "btn_off.png");
    tap(100, 100);
    EXPECT_EQ(log, toLayer);
    item->setEnabled(true);

    log.clear();
    item->setVisible(false);
    tap(100, 100);
    EXPECT_EQ(log, toLayer);
    item->setVisible(true);

    log.clear();
    menu->setEnabled(false);
    tap(100, 100);
    EXPECT_EQ(log, toLayer);
    menu->setEnabled(true);

    log.clear();
    menu->setVisible(false);
    tap(100, 100);
    EXPECT_EQ(log, toLayer);
}

// Touch 1 begins on the item and touch 2 beside it, so the layer's sets hold touch 2 alone and
// lastTouches[0] is that one. The previous location lags one event behind: 300 during the move to
// 310, then 310 at the end on 320. The item is logged before root:ended because the dispatcher
// finishes the menu touches before it delivers the layers' set.
TEST_F(TouchTest, MultiTouchSplitsBetweenMenuAndLayers) {
    Director& director = Director::shared();
    director.touchesBegan({Touch{1, Vec2{100, 100}, {}, {}}, Touch{2, Vec2{300, 300}, {}, {}}});
    director.touchesMoved({Touch{1, Vec2{101, 101}, {}, {}}, Touch{2, Vec2{310, 300}, {}, {}}});
    EXPECT_EQ(root->lastTouches[0].startLocation, (Vec2{300, 300}));
    EXPECT_EQ(root->lastTouches[0].previousLocation, (Vec2{300, 300}));
    director.touchesEnded({Touch{1, Vec2{101, 101}, {}, {}}, Touch{2, Vec2{320, 300}, {}, {}}});
    EXPECT_EQ(root->lastTouches[0].previousLocation, (Vec2{310, 300}));
    EXPECT_EQ(log, (std::vector<std::string>{"root:began:2@300,300", "root:moved:2@310,300", "item",
                                             "root:ended:2@320,300"}));
}

// Overlay layers come before the scene's. Within the scene the order is z 1, the root itself, then
// z -1, as children below zero are drawn before their parent. The layer at z 2 would be the
// scene's foremost, but it has touch turned off.
TEST_F(TouchTest, LayersAreCalledFrontToBackOverlayFirst) {
    auto* front = root->addChild(std::make_unique<RecordingLayer>("front", &log), 1);
    root->addChild(std::make_unique<RecordingLayer>("back", &log), -1);
    auto* off = root->addChild(std::make_unique<RecordingLayer>("off", &log), 2);
    off->setTouchEnabled(false);
    Director::shared().overlay()->addChild(std::make_unique<RecordingLayer>("overlay", &log));
    Director::shared().touchesBegan(at(300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"overlay:began:0@300,300", "front:began:0@300,300",
                                             "root:began:0@300,300", "back:began:0@300,300"}));
    log.clear();
    front->setVisible(false);
    Director::shared().touchesEnded(at(300, 300));
    // Overlay, root and back remain; the hidden front layer misses the end of a touch it saw
    // begin.
    EXPECT_EQ(log.size(), 3u);
}

// Each step changes the tree between two touches, which must make the dispatcher rebuild its kept
// list of shown layers.
TEST_F(TouchTest, LayersAddedReorderedOrHiddenBetweenTouchesGetTheNextOnesInOrder) {
    auto began = [this] {
        log.clear();
        Director::shared().touchesBegan(at(300, 300));
        // Cancelling drops the touch's record, so that the next call starts afresh with the same
        // id.
        Director::shared().touchesCancelled(at(300, 300));
        std::vector<std::string> names;
        for (const std::string& entry : log) {
            if (entry.find(":began:") != std::string::npos) names.push_back(entry.substr(0, entry.find(':')));
        }
        return names;
    };
    EXPECT_EQ(began(), (std::vector<std::string>{"root"}));
    Node* box = root->addChild(Node::create());
    box->addChild(Sprite::create("btn.png"));
    // The layer sits inside a plain node, which takes no touches itself but must still be
    // searched.
    box->addChild(std::make_unique<RecordingLayer>("deep", &log));
    EXPECT_EQ(began(), (std::vector<std::string>{"deep", "root"}));
    root->addChild(std::make_unique<RecordingLayer>("top", &log), 1);
    EXPECT_EQ(began(), (std::vector<std::string>{"top", "deep", "root"}));
    // The order follows the z of the box among root's children: at 2 it passes "top" at 1 and
    // takes "deep" along.
    box->setZOrder(2);
    EXPECT_EQ(began(), (std::vector<std::string>{"deep", "top", "root"}));
    box->setVisible(false);
    EXPECT_EQ(began(), (std::vector<std::string>{"top", "root"}));
    // Shown again first, so that the next result is due to the removal and not to the hiding.
    box->setVisible(true);
    box->removeFromParent();
    EXPECT_EQ(began(), (std::vector<std::string>{"top", "root"}));
}

// A modal layer shuts out the scene's item, yet a menu inside it still works: the tap at 240,400
// logs only "yes". Hiding the dialog gives touches and the back key back to the scene.
TEST_F(TouchTest, ModalOverlayTakesAllInputWhileShown) {
    auto dialog = std::make_unique<RecordingLayer>("dialog", &log);
    dialog->setModal(true);
    RecordingLayer* modal = Director::shared().overlay()->addChild(std::move(dialog));
    Menu* dialogMenu = modal->addChild(Menu::create());
    MenuItemImage* yes = dialogMenu->addItem(
        MenuItemImage::create("btn.png", "", [this](MenuItemImage*) { log.push_back("yes"); }));
    yes->setPosition(240, 400);

    tap(100, 100);  // the scene's item lies under the dialog
    tap(240, 400);
    Director::shared().backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"dialog:began:0@100,100", "dialog:ended:0@100,100", "yes",
                                             "dialog:back"}));
    log.clear();
    modal->setVisible(false);
    tap(100, 100);
    Director::shared().backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"item", "root:back"}));
}

// The dialog arrives while the item is held, so the scene's menu is no longer among the targets
// when the touch ends. The dispatcher then cancels the touch on the menu, which restores the
// normal picture without calling back. The touch stays marked as claimed, so the dialog gets
// nothing either.
TEST_F(TouchTest, HeldItemIsReleasedWithoutActivationWhenItsMenuStopsTakingInput) {
    Director& director = Director::shared();
    director.touchesBegan(at(100, 100));
    auto dialog = std::make_unique<RecordingLayer>("dialog", &log);
    dialog->setModal(true);
    Director::shared().overlay()->addChild(std::move(dialog));
    director.touchesEnded(at(100, 100));
    EXPECT_EQ(item->shownImage(), "btn.png");
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, BackKeyGoesToTheFirstLayerOfTheSceneAlone) {
    // The fixture's scene is replaced, so root, menu and item must not be used in the rest of this
    // test.
    Director::shared().reset();
    auto scene = Scene::create();
    // A plain node in first place shows that the search passes over children that are not layers.
    scene->addChild(Node::create());
    scene->addChild(std::make_unique<RecordingLayer>("main", &log));
    scene->addChild(std::make_unique<RecordingLayer>("second", &log));
    Director::shared().runWithScene(std::move(scene));
    Director::shared().backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"main:back"}));
}

// Handlers change the tree in the middle of a dispatch. The menu leaves it from inside its own
// item's callback, and the popup leaves it from its own ended handler.
TEST_F(TouchTest, ItemCallbackMayRemoveItsMenuAndLayerHandlersMayRemoveLayers) {
    item->setCallback([this](MenuItemImage*) {
        log.push_back("item");
        menu->removeFromParent();
    });
    tap(100, 100);
    tap(100, 100);  // the menu is gone: the layer gets it
    EXPECT_EQ(log, (std::vector<std::string>{"item", "root:began:0@100,100", "root:ended:0@100,100"}));
    Director::shared().stepFrame(0);

    struct Closer : RecordingLayer {
        using RecordingLayer::RecordingLayer;
        void onTouchesEnded(const Touches& touches) override {
            // The entry is written first, while the layer is still in the tree.
            RecordingLayer::onTouchesEnded(touches);
            removeFromParent();
        }
    };
    log.clear();
    root->addChild(std::make_unique<Closer>("popup", &log), 1);
    tap(300, 300);
    tap(300, 300);
    // Root still gets the end of the first tap after the popup has gone, because the dispatcher
    // walks a copy of the layer list. The second tap reaches root alone.
    EXPECT_EQ(log, (std::vector<std::string>{"popup:began:0@300,300", "root:began:0@300,300",
                                             "popup:ended:0@300,300", "root:ended:0@300,300",
                                             "root:began:0@300,300", "root:ended:0@300,300"}));
}

// Each axis is scaled on its own: 960 pixels map to 480 points and 1000 to 800, so x is halved and
// y multiplied by 0.8. The y axis is also turned over, as pixels count from the top: pixel y 0
// becomes 800 and 1000 becomes 0.
TEST_F(TouchTest, WindowPixelsMapToDesignPointsByExactFit) {
    Director& director = Director::shared();
    director.setFrameSize(Size{960, 1000});
    EXPECT_EQ(director.framePointToDesign(Vec2{0, 0}), (Vec2{0, 800}));
    EXPECT_EQ(director.framePointToDesign(Vec2{480, 500}), (Vec2{240, 400}));
    EXPECT_EQ(director.framePointToDesign(Vec2{960, 1000}), (Vec2{480, 0}));
}

}  // namespace
}  // namespace engine
