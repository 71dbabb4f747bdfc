/*
 * Exercises the button map with real sprites under a bare root node. Each handler appends a letter
 * to m_calls, so the string records both which handlers ran and in what order.
 */
#include "ui/sprite_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Touches touchAt(float x, float y) {
    engine::Touch touch;
    touch.location = {x, y};
    return {touch};
}

class SpriteButtons : public ::testing::Test {
protected:
    engine::Sprite* addSprite(float x, float y) {
        // The root owns the sprite, so the plain pointer handed to the map stays good until the
        // fixture is torn down.
        engine::Sprite* sprite = m_root->addChild(engine::Sprite::create(""));
        sprite->setContentSize({20, 10});
        sprite->setPosition(x, y);
        return sprite;
    }

    std::unique_ptr<engine::Node> m_root = engine::Node::create();
    SpriteButtonMap m_map;
    std::string m_calls;
};

TEST_F(SpriteButtons, TheFirstVisibleSpriteHoldingThePointWinsEdgesIncluded) {
    engine::Sprite* a = addSprite(100, 100);  // spans 90..110 x 95..105
    engine::Sprite* b = addSprite(100, 100);
    m_map.add(a, [this] { m_calls += "a"; });
    m_map.add(b, [this] { m_calls += "b"; });

    // The top right corner of both sprites: a was added first, so b stays silent until a is
    // hidden.
    EXPECT_TRUE(m_map.touchEnded(touchAt(110, 105)));
    EXPECT_EQ(m_calls, "a");
    a->setVisible(false);
    EXPECT_TRUE(m_map.touchEnded(touchAt(90, 95)));
    EXPECT_EQ(m_calls, "ab");
    // Half a unit beyond the right edge at 110, which itself still counts as inside.
    EXPECT_FALSE(m_map.touchEnded(touchAt(110.5f, 100)));
    EXPECT_FALSE(m_map.touchEnded({}));
    EXPECT_EQ(m_calls, "ab");
}

TEST_F(SpriteButtons, OnlyTheFirstTouchOfTheSetCounts) {
    engine::Sprite* a = addSprite(100, 100);
    m_map.add(a, [this] { m_calls += "a"; });
    // The first touch misses and the second would hit; the map must not go on to try it.
    engine::Touches touches = touchAt(0, 0);
    touches.push_back(touchAt(100, 100).front());
    EXPECT_FALSE(m_map.touchEnded(touches));
    EXPECT_EQ(m_map.spriteAt({100, 100}), a);
}

}  // namespace
