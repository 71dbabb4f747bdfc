/*
 * Renders small scenes through the director into the headless backend and checks single pixels,
 * sizes, log lines and the bytes held by decoded pictures. The pictures are written to a scratch
 * directory by the tests themselves, so their colours and sizes are known exactly. Each test
 * builds its nodes under m_scene, calls drawNow() and reads the canvas with design coordinates.
 * Together the cases cover placement, blending, text, reloading, late decoding, damaged files and
 * the release of pixels past a budget.
 */
#include "engine/sdl/headless_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sdl/png_header.h"
#include "engine/sprite.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Writes a PNG of one colour with a 1-pixel red marker at its top-left corner.
std::string writePicture(const fs::path& dir, const std::string& name, int width, int height, Color4B fill) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
    const SDL_Rect corner{0, 0, 1, 1};
    // The marker makes orientation visible: a picture drawn upside down or mirrored would show it
    // in another corner.
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    const std::string path = (dir / name).string();
    // An ASSERT macro returns without a value, which a function returning a string does not allow,
    // so a failure is only recorded here.
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    return path;
}

// Gives each test a director with a new scene and its own backend. GoogleTest builds a new fixture
// object per test, so the count of decoded bytes does not carry over from one test to the next.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(ZUMPEL_BINARY_DIR) / "engine_headless_test";
        fs::create_directories(m_dir);
        Director& director = Director::shared();
        // The director is shared by the whole process, so whatever an earlier test left behind is
        // cleared before the backend is set and the scene starts.
        director.reset();
        director.setBackend(&m_backend);
        auto scene = Scene::create();
        // The pointer is taken before ownership moves to the director.
        m_scene = scene.get();
        director.runWithScene(std::move(scene));
    }
    void TearDown() override {
        Director::shared().reset();
        // m_backend is destroyed along with the fixture after this, so the shared director must
        // not keep pointing at it.
        Director::shared().setBackend(nullptr);
        // Some tests install a sink that writes to a local vector, which no longer exists once the
        // test body has returned.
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
    // One pixel left of the sprite's edge at x = 80 the canvas still shows the black background.
    EXPECT_EQ(m_backend.pixel(Vec2{79, 50}), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(m_backend.pixel(Vec2{100, 61}), (Color4B{0, 0, 0, 255}));

    // A sub-rectangle: the 10 x 10 top-left quarter, half transparent.
    Sprite* corner = m_scene->addChild(Sprite::create(green, Rect{0, 0, 10, 10}));
    corner->setPosition(300, 300);
    corner->setOpacity(128);
    Director::shared().drawNow();
    EXPECT_EQ(corner->contentSize(), (Size{10, 10}));
    const Color4B blended = m_backend.pixel(Vec2{300, 300});
    // Opacity 128 over black leaves 255 * 128 / 255 = 128 of the green; the tolerance allows for
    // rounding in the blend.
    EXPECT_NEAR(blended.g, 128, 2);
    // The 10 x 10 piece centred on (300, 300) covers x 295..305 and y 295..305, so its top-left
    // pixel is read at (295, 304).
    EXPECT_EQ(m_backend.pixel(Vec2{295, 304}).r, blended.g);  // the red marker, blended alike
}

TEST_F(HeadlessBackendTest, SavesTheFrameAsPngOfTheCanvasSize) {
    m_scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    Director::shared().drawNow();
    const std::string shot = (m_dir / "shot.png").string();
    // The directory outlives a test run, so an old picture is removed first; otherwise it could
    // pass for a new one.
    fs::remove(shot);
    ASSERT_TRUE(m_backend.saveFrame(shot));
    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 480);
    EXPECT_EQ(saved->h, 800);
    SDL_FreeSurface(saved);
    // SDL_image does not create directories, so this write fails and saveFrame() has to report it.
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
    // Two sprites asked for the same missing file, yet it is logged once.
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
    // Twice the font size should give about twice the height; 1.5 leaves room for fonts whose line
    // height does not scale exactly.
    EXPECT_GT(label->contentSize().height, small.height * 1.5f);

    label->setPosition(240, 400);
    label->setColor(Color3B{253, 254, 0});
    Director::shared().drawNow();
    bool yellow = false;
    // Where the strokes fall depends on the font, so a box of 200 x 40 around the label's centre
    // is searched until one clearly yellow pixel turns up.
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
    // The reload refills the same Texture object, so the pointers held by sprites stay valid.
    EXPECT_EQ(sprite->texture(), before);
    EXPECT_EQ(before->size(), (Size{16, 21}));
    EXPECT_EQ(label->contentSize(), labelSize);
    Director::shared().drawNow();
    EXPECT_EQ(m_backend.pixel(Vec2{20, 20}), (Color4B{0, 0, 255, 255}));
}

TEST_F(HeadlessBackendTest, PicturesKnowTheirSizeAtOnceAndDecodeWhenFirstDrawn) {
    const std::string green = writePicture(m_dir, "lazy.png", 40, 20, Color4B{0, 255, 0, 255});
    Sprite* sprite = m_scene->addChild(Sprite::create(green));
    EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
    sprite->setPosition(100, 50);
    sprite->setVisible(false);
    Director::shared().drawNow();
    // The size is already known, but a hidden sprite is not drawn, so no pixels have been decoded
    // yet.
    EXPECT_EQ(m_backend.pictureBytes(), 0u);

    sprite->setVisible(true);
    Director::shared().drawNow();
    // Four bytes per pixel: 40 * 20 * 4 = 3200.
    EXPECT_EQ(m_backend.pictureBytes(), 40u * 20 * 4);
    EXPECT_EQ(m_backend.pixel(Vec2{100, 50}), (Color4B{0, 255, 0, 255}));

    // Not a PNG: decoded at once, since only decoding tells its size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
    const std::string bmp = (m_dir / "eager.bmp").string();
    ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0);
    SDL_FreeSurface(surface);
    EXPECT_EQ(m_scene->addChild(Sprite::create(bmp))->contentSize(), (Size{7, 5}));
    // The BMP adds 7 * 5 * 4 = 140 bytes without having been drawn, for a total of 3340.
    EXPECT_EQ(m_backend.pictureBytes(), 40u * 20 * 4 + 7 * 5 * 4);
}

TEST_F(HeadlessBackendTest, PngSizeComesFromTheHeaderAlone) {
    const std::string good = writePicture(m_dir, "header.png", 33, 17, Color4B{1, 2, 3, 255});
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto write = [this](const std::string& name, const std::string& content) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    };
    std::string noWidth = bytes;
    // In a PNG the width takes bytes 16 to 19 and the height bytes 20 to 23, so this sets the
    // width to 0.
    noWidth.replace(16, 4, std::string(4, '\0'));
    // The first 24 bytes are enough to read both numbers. Cut at 20 bytes the height is missing,
    // and a width of 0 counts as no size at all.
    const struct {
        std::string path;
        std::optional<Size> size;
    } cases[] = {
        {good, Size{33, 17}},
        {write("header_only.png", bytes.substr(0, 24)), Size{33, 17}},
        {write("truncated.png", bytes.substr(0, 20)), std::nullopt},
        {write("text.png", "not a picture at all, just words"), std::nullopt},
        {write("no_width.png", noWidth), std::nullopt},
        {(m_dir / "absent.png").string(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readPngSize(c.path), c.size) << c.path;
}

TEST_F(HeadlessBackendTest, BrokenPixelsBehindAGoodHeaderDrawNothingAndLogOnce) {
    const std::string good = writePicture(m_dir, "whole.png", 30, 30, Color4B{0, 255, 0, 255});
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string broken = (m_dir / "broken.png").string();
    // The first 40 bytes keep the whole header, which ends at byte 33, so the size can be read
    // while decoding the rest fails.
    std::ofstream(broken, std::ios::binary) << bytes.substr(0, 40) << std::string(200, 'x');

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    Sprite* sprite = m_scene->addChild(Sprite::create(broken));
    EXPECT_EQ(sprite->contentSize(), (Size{30, 30}));
    sprite->setPosition(100, 100);
    Director::shared().drawNow();
    // The second frame shows that the failed decode is remembered: another attempt would add a
    // second log line.
    Director::shared().drawNow();
    EXPECT_EQ(m_backend.pixel(Vec2{100, 100}), (Color4B{0, 0, 0, 255}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.png"), std::string::npos);
}

TEST_F(HeadlessBackendTest, OpaquePicturesStillBlendWhenFadedAndTransparentOnesAlways) {
    m_scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    const std::string opaque = writePicture(m_dir, "opaque.png", 20, 20, Color4B{0, 255, 0, 255});
    const std::string half = writePicture(m_dir, "half.png", 20, 20, Color4B{0, 255, 0, 128});
    Sprite* solid = m_scene->addChild(Sprite::create(opaque));
    solid->setPosition(100, 100);
    Sprite* seeThrough = m_scene->addChild(Sprite::create(half));
    seeThrough->setPosition(200, 100);
    Director::shared().drawNow();
    EXPECT_EQ(m_backend.pixel(Vec2{100, 100}), (Color4B{0, 255, 0, 255}));
    const Color4B mixed = m_backend.pixel(Vec2{200, 100});
    // Green at alpha 128 over blue gives 128 of green and leaves 255 * 127 / 255 = 127 of blue.
    EXPECT_NEAR(mixed.g, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);

    // The picture has no transparent pixels, but the sprite's opacity now asks for blending. A
    // shortcut that copies opaque pictures unblended would leave pure green here.
    solid->setOpacity(128);
    Director::shared().drawNow();
    const Color4B faded = m_backend.pixel(Vec2{100, 100});
    EXPECT_NEAR(faded.g, 128, 2);
    EXPECT_NEAR(faded.b, 127, 2);
}

TEST_F(HeadlessBackendTest, TranslucentFillsBlendAsAPlainFillWouldWhereverTheyLie) {
    const std::string backdrop = writePicture(m_dir, "backdrop.png", 480, 800, Color4B{200, 100, 40, 255});
    m_scene->addChild(Sprite::create(backdrop))->setPosition(240, 400);
    // Whole pixels across the canvas, a band at a fractional place, and two
    // colours at once.
    m_scene->addChild(LayerColor::create(Color4B{0, 0, 0, 192}));
    // White at alpha 128 adds 128 and keeps 127/255 of what lies below: 50 becomes 25 + 128 = 153,
    // 25 becomes 140 and 10 becomes 133.
    m_scene->addChild(LayerColor::create(Color4B{255, 255, 255, 128}, 100.5f, 50))->setPosition(10.25f, 700);
    Director::shared().drawNow();
    const struct {
        Vec2 at;
        Color4B expected;
    } cases[] = {
        {{300, 300}, Color4B{50, 25, 10, 255}},    // 63/255 of the picture
        {{479, 0}, Color4B{50, 25, 10, 255}},      // the far corner
        {{50, 720}, Color4B{153, 140, 133, 255}},  // half white over the veiled picture
    };
    for (const auto& c : cases) {
        const Color4B got = m_backend.pixel(c.at);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.at.x << "," << c.at.y;
        EXPECT_EQ(got.a, 255);
    }
}

TEST_F(HeadlessBackendTest, PicturesDrawnLongestAgoGiveTheirPixelsBackPastTheBudget) {
    constexpr std::size_t kOne = 50 * 50 * 4;
    // Room for two of the three pictures: 20000 bytes, at 10000 bytes each.
    m_backend.setPictureBudget(2 * kOne);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        const auto shade = static_cast<std::uint8_t>(100 + 50 * i);
        const std::string path =
            writePicture(m_dir, "budget" + std::to_string(i) + ".png", 50, 50, Color4B{shade, 0, 0, 255});
        Sprite* sprite = m_scene->addChild(Sprite::create(path));
        // The centres are 100 apart and the pictures 50 wide, so they never overlap and each can
        // be checked by its own pixel.
        sprite->setPosition(60.0f + 100 * i, 100);
        sprite->setVisible(false);
        sprites.push_back(sprite);
    }
    // Tells whether a picture holds its pixels at the moment: the SDL texture's handle is null
    // before decoding and after release.
    auto decoded = [](Sprite* sprite) {
        return dynamic_cast<SdlTexture*>(sprite->texture())->handle() != nullptr;
    };
    // Shows just the listed sprites and draws the given number of frames. An empty list lets
    // frames pass in which no picture is used, which ages them all.
    auto drawOnly = [&sprites](std::vector<int> shown, std::uint64_t frames = 1) {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setVisible(std::find(shown.begin(), shown.end(), i) != shown.end());
        for (std::uint64_t f = 0; f < frames; ++f) Director::shared().drawNow();
    };
    // Pictures drawn lately stay, even past the budget: an animation that
    // flips between its frames decodes each of them once.
    for (int flip = 0; flip < 4; ++flip) drawOnly({flip % 3});
    // The flips show 0, 1, 2 and 0 again. All three pictures stay decoded, 30000 bytes against a
    // budget of 20000, because each was drawn within the last few frames.
    EXPECT_EQ(m_backend.pictureBytes(), 3 * kOne);

    // Once they are old, the one drawn longest ago goes first.
    drawOnly({0});
    drawOnly({2});
    // Enough empty frames for none of the three pictures to count as lately drawn any more.
    drawOnly({}, SdlGraphics::kRecentFrames);
    // Picture 1 had waited longest, but drawing it now makes it the newest. Picture 0 was last
    // drawn before picture 2, so 0 is released and the other two fill the budget exactly.
    drawOnly({1});
    EXPECT_EQ(m_backend.pictureBytes(), 2 * kOne);
    EXPECT_FALSE(decoded(sprites[0]));
    EXPECT_TRUE(decoded(sprites[1]));
    EXPECT_TRUE(decoded(sprites[2]));

    // A released picture comes back as it was.
    drawOnly({0, 1, 2});
    EXPECT_EQ(m_backend.pixel(Vec2{60, 100}), (Color4B{100, 0, 0, 255}));
    EXPECT_EQ(m_backend.pixel(Vec2{260, 100}), (Color4B{200, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::sdl
