#include "engine/sdl/headless_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Writes a PNG of one colour with a 1-pixel red marker at its top-left corner.
std::string writePicture(const fs::path& dir, const std::string& name, int width, int height, Color4B fill) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    const std::string path = (dir / name).string();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    return path;
}

class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(ZUMPEL_BINARY_DIR) / "engine_headless_test";
        fs::create_directories(m_dir);
        Director& director = Director::shared();
        director.reset();
        director.setBackend(&m_backend);
        auto scene = Scene::create();
        m_scene = scene.get();
        director.runWithScene(std::move(scene));
    }
    void TearDown() override {
        Director::shared().reset();
        Director::shared().setBackend(nullptr);
        setLogSink(nullptr);
    }

    HeadlessBackend m_backend;
    fs::path m_dir;
    Scene* m_scene = nullptr;
};

TEST_F(HeadlessBackendTest, DrawsSpritesAtTheirRealSizeWithTheOriginBottomLeft) {
    const std::string green = writePicture(m_dir, "green.png", 40, 20, Color4B{0, 255, 0, 255});
    Sprite* sprite = m_scene->addChild(Sprite::create(green));
    EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
    sprite->setPosition(100, 50);  // centred: covers x 80..120, y 40..60

    Director::shared().drawNow();
    EXPECT_EQ(m_backend.pixel(Vec2{100, 50}), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(m_backend.pixel(Vec2{81, 58}), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(m_backend.pixel(Vec2{80, 59}), (Color4B{255, 0, 0, 255}));  // the file's top-left pixel
    EXPECT_EQ(m_backend.pixel(Vec2{79, 50}), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(m_backend.pixel(Vec2{100, 61}), (Color4B{0, 0, 0, 255}));

    // A sub-rectangle: the 10 x 10 top-left quarter, half transparent.
    Sprite* corner = m_scene->addChild(Sprite::create(green, Rect{0, 0, 10, 10}));
    corner->setPosition(300, 300);
    corner->setOpacity(128);
    Director::shared().drawNow();
    EXPECT_EQ(corner->contentSize(), (Size{10, 10}));
    const Color4B blended = m_backend.pixel(Vec2{300, 300});
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_EQ(m_backend.pixel(Vec2{295, 304}).r, blended.g);  // the red marker, blended alike
}

TEST_F(HeadlessBackendTest, SavesTheFrameAsPngOfTheCanvasSize) {
    m_scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    Director::shared().drawNow();
    const std::string shot = (m_dir / "shot.png").string();
    fs::remove(shot);
    ASSERT_TRUE(m_backend.saveFrame(shot));
    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 480);
    EXPECT_EQ(saved->h, 800);
    SDL_FreeSurface(saved);
    EXPECT_FALSE(m_backend.saveFrame((m_dir / "no-such-dir" / "shot.png").string()));
}

TEST_F(HeadlessBackendTest, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    Sprite* first = m_scene->addChild(Sprite::create("no/such/picture.png"));
    Sprite* second = m_scene->addChild(Sprite::create("no/such/picture.png"));
    EXPECT_EQ(first->texture(), nullptr);
    EXPECT_EQ(second->contentSize(), (Size{0, 0}));
    EXPECT_EQ(first->texturePath(), "no/such/picture.png");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no/such/picture.png"), std::string::npos);
    Director::shared().drawNow();  // draws nothing, crashes nothing
}

TEST_F(HeadlessBackendTest, LabelsTakeTheSizeOfTheirTextAndTheirColour) {
    Label* label = m_scene->addChild(Label::create("12:34", "", 18));
    const Size small = label->contentSize();
    EXPECT_GT(small.width, 10);
    EXPECT_GT(small.height, 10);
    label->setString("12:34 and more");
    EXPECT_GT(label->contentSize().width, small.width);
    label->setFontSize(36);
    EXPECT_GT(label->contentSize().height, small.height * 1.5f);

    label->setPosition(240, 400);
    label->setColor(Color3B{253, 254, 0});
    Director::shared().drawNow();
    bool yellow = false;
    for (float x = 140; x < 340 && !yellow; ++x) {
        for (float y = 380; y < 420 && !yellow; ++y) {
            const Color4B c = m_backend.pixel(Vec2{x, y});
            yellow = c.r > 200 && c.g > 200 && c.b < 50;
        }
    }
    EXPECT_TRUE(yellow);
}

TEST_F(HeadlessBackendTest, ReloadKeepsTexturesInPlaceWithTheirSizes) {
    const std::string blue = writePicture(m_dir, "blue.png", 16, 21, Color4B{0, 0, 255, 255});
    Sprite* sprite = m_scene->addChild(Sprite::create(blue));
    Label* label = m_scene->addChild(Label::create("99", "", 20));
    Texture* before = sprite->texture();
    const Size labelSize = label->contentSize();
    sprite->setPosition(20, 20);

    Director::shared().reloadGraphics();
    EXPECT_TRUE(Director::shared().needsRedraw());
    EXPECT_EQ(sprite->texture(), before);
    EXPECT_EQ(before->size(), (Size{16, 21}));
    EXPECT_EQ(label->contentSize(), labelSize);
    Director::shared().drawNow();
    EXPECT_EQ(m_backend.pixel(Vec2{20, 20}), (Color4B{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::sdl
