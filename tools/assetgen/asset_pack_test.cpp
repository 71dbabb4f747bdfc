// The built pack against the code and the manifest: every asset name the
// game's code spells out is listed, every listed asset was built at its
// size, the sounds and the font load with the libraries the game uses.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "manifest.h"
#include "source_scan.h"
#include "tests/support/text_scripts.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// The manifest and the code are read from the source tree but the assets from the build tree, so
// the pack has to be built before these tests run. Manifest paths are relative to kPack. The tests
// that walk the manifest each parse it afresh through loadManifest(), so they share no state and
// can run alone or in any order.
const fs::path kSource = ZUMPEL_SOURCE_DIR;
const fs::path kPack = fs::path(ZUMPEL_BINARY_DIR) / "assets";

// A manifest that cannot be read, or a line with an error, is recorded as a non-fatal failure and
// the caller carries on with what was parsed. An empty list would let a loop over it pass without
// checking anything, which is why most callers also test a count or that the list is not empty.
std::vector<ManifestEntry> loadManifest() {
    auto text = readFile((kSource / "assets/manifest").string());
    if (!text) {
        ADD_FAILURE() << "cannot read assets/manifest";
        return {};
    }
    ManifestParse parse = parseManifest(*text);
    for (const std::string& e : parse.errors) ADD_FAILURE() << "assets/manifest " << e;
    return parse.entries;
}

bool isSourceFile(const fs::path& p) {
    std::string ext = p.extension().string();
    if (ext != ".cpp" && ext != ".h" && ext != ".cc" && ext != ".hpp") return false;
    std::string name = p.filename().string();
    // The length test has to come first: "a.cpp" has 5 characters, and the unsigned 5 - 9 would
    // wrap to a huge position that makes compare throw. Names in _test.cpp are left out, so an
    // asset name made up for a test need not be listed.
    return name.size() < 9 || name.compare(name.size() - 9, 9, "_test.cpp") != 0;
}

TEST(AssetPack, EveryAssetNameInTheCodeIsInTheManifest) {
    std::vector<std::string> paths;
    for (const ManifestEntry& e : loadManifest()) paths.push_back(e.path);
    ASSERT_FALSE(paths.empty());
    int scanned = 0;
    for (const char* folder : {"src", "engine", "host"}) {
        // The directory iterator throws on a missing folder, so it is skipped here; the count
        // after the loop catches the case where nothing was scanned at all.
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(kSource / folder)) {
            if (!file.is_regular_file() || !isSourceFile(file.path())) continue;
            auto text = readFile(file.path().string());
            ASSERT_TRUE(text) << file.path();
            ++scanned;
            for (const AssetLiteral& literal : findAssetLiterals(*text)) {
                EXPECT_TRUE(manifestCovers(literal.text, paths))
                    << fs::relative(file.path(), kSource).string() << ":" << literal.line << ": \""
                    << literal.text << "\" is not listed in assets/manifest";
            }
        }
    }
    EXPECT_GT(scanned, 0);
}

// Width and height from a PNG's header; false when it is not a PNG.
bool pngSize(const fs::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // Enough for the fixed start of a PNG: 8 bytes of signature, 4 of chunk length, the 4 letters
    // IHDR, then width at 16 and height at 20. A shorter or missing file fails the read.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return false;
    // PNG stores numbers with the high byte first: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

TEST(AssetPack, EveryManifestEntryIsBuiltAtItsSizeInEveryLanguage) {
    std::vector<ManifestEntry> entries = withLanguageVariants(loadManifest());
    ASSERT_FALSE(entries.empty());
    for (const ManifestEntry& e : entries) {
        fs::path file = kPack / e.path;
        // Fatal, because file_size would throw on a file that does not exist.
        ASSERT_TRUE(fs::is_regular_file(file)) << e.path << " was not built into " << kPack;
        EXPECT_GT(fs::file_size(file), 0u) << e.path;
        // Other files need only be non-empty here; the sounds and the font are opened by the tests
        // further down.
        if (e.path.ends_with(".png")) {
            int w = 0, h = 0;
            ASSERT_TRUE(pngSize(file, w, h)) << e.path << " is not a PNG";
            EXPECT_EQ(w, e.width) << e.path;
            EXPECT_EQ(h, e.height) << e.path;
        }
    }
}

// The parameters whose values a picture shows as words.
const char* const kWordParams[] = {"text",    "sub",  "title", "message", "tab",
                                   "caption", "word", "badge", "sign",    "tagline"};

TEST(AssetPack, EveryWordOfAPictureHasItsChineseWordsAndNoLatinOnes) {
    // The loop below looks only for "@zh" parameters, so a further language in the manifest must
    // fail here until the loop covers it too.
    ASSERT_EQ(manifestLanguages(loadManifest()), std::vector<std::string>{"zh"});
    int worded = 0;
    for (const ManifestEntry& e : loadManifest()) {
        for (const char* key : kWordParams) {
            const std::string english = e.param(key);
            // Nothing to translate: the parameter is absent or holds no Latin words.
            if (text_scripts::latinWords(english).empty()) continue;
            ++worded;
            const std::string chinese = e.param(std::string(key) + "@zh");
            EXPECT_FALSE(chinese.empty())
                << e.path << ": " << key << "=\"" << english << "\" has no " << key << "@zh";
            EXPECT_EQ(text_scripts::latinWords(chinese), std::vector<std::string>{})
                << e.path << ": " << key << "@zh";
        }
    }
    // A floor against silent skipping: if the parameters were renamed and kWordParams were not,
    // the loop would find few words and still pass.
    EXPECT_GT(worded, 80);
}

// A row with a muted twin ("X_lock.png") is drawn open when its chapter is
// open: only the twin may say why it is locked, so the open picture's words
// differ from the twin's in every language.
TEST(AssetPack, AnOpenRowDoesNotCarryItsLockNote) {
    const std::vector<ManifestEntry> entries = loadManifest();
    int pairs = 0;
    for (const ManifestEntry& locked : entries) {
        const std::string suffix = "_lock.png";
        // The path must be longer than the 9-character suffix, which also keeps the subtraction
        // below from wrapping.
        if (locked.path.size() <= suffix.size() ||
            locked.path.compare(locked.path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // For example "ui/row_lock.png" has 15 characters; the first 6 are kept, giving
        // "ui/row.png".
        const std::string openPath = locked.path.substr(0, locked.path.size() - suffix.size()) + ".png";
        auto open = std::find_if(entries.begin(), entries.end(),
                                 [&](const ManifestEntry& e) { return e.path == openPath; });
        ASSERT_NE(open, entries.end()) << locked.path << " has no open picture";
        for (const char* key : {"sub", "sub@zh"}) {
            if (locked.param(key).empty()) continue;
            // Counts notes, not pictures: a twin with both "sub" and "sub@zh" adds two.
            ++pairs;
            EXPECT_NE(open->param(key), locked.param(key)) << openPath << ": " << key;
        }
    }
    EXPECT_EQ(pairs, 6);
}

TEST(AssetPack, DigitStripsAreTenFramesOfTheirFrameSize) {
    int strips = 0;
    for (const ManifestEntry& e : loadManifest()) {
        if (e.style != "digits") continue;
        ++strips;
        std::string frame = e.param("frame");
        // "20x30" gives fw = 20 and fh = 30, so the strip must be 200 by 30, its ten frames side
        // by side.
        int fw = std::stoi(frame.substr(0, frame.find('x')));
        int fh = std::stoi(frame.substr(frame.find('x') + 1));
        EXPECT_EQ(e.width, 10 * fw) << e.path;
        EXPECT_EQ(e.height, fh) << e.path;
    }
    EXPECT_EQ(strips, 13);
}

// Opens the mixer before each sound test and closes it afterwards. A failed assertion in SetUp
// skips the test body.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before SDL_Init, which picks the driver; the dummy one needs no sound
        // card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // Mix_LoadWAV converts to this format, so the tests can read a chunk as interleaved 16-bit
        // left and right samples, 4 bytes a frame.
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(SoundFiles, EverySoundLoadsAsMusicAndAsEffect) {
    int sounds = 0;
    for (const ManifestEntry& e : loadManifest()) {
        if (e.style != "sound" && e.style != "music") continue;
        ++sounds;
        std::string path = (kPack / e.path).string();
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << e.path << ": " << Mix_GetError();
        // Mix_MusicDuration gives a negative number when it cannot tell the length, which the
        // lower bounds below also reject.
        double seconds = Mix_MusicDuration(music);
        if (e.style == "music") {
            EXPECT_GE(seconds, 3.0) << e.path;
            EXPECT_LE(seconds, 25.0) << e.path;
        } else {
            EXPECT_GT(seconds, 0.05) << e.path;
            EXPECT_LE(seconds, 3.0) << e.path;
        }
        Mix_FreeMusic(music);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << e.path << ": " << Mix_GetError();
        // Audible, and below full scale (no clipping), as decoded for the mixer.
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        int peak = 0;
        // alen is in bytes, hence the division by 2. Widening to int first lets -32768 become
        // 32768, which then fails the upper limit.
        for (Uint32 i = 0; i < chunk->alen / 2; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(peak, 8000) << e.path << " is nearly silent";
        EXPECT_LT(peak, 32700) << e.path << " clips";
        Mix_FreeChunk(chunk);
    }
    // Music ids 0..4 and effects 0..16, with the ten-second warning shared.
    EXPECT_EQ(sounds, 21);
}

// Frames at the start or the end of a chunk below a near-silent level.
Uint32 quietFrames(const Mix_Chunk& chunk, bool fromEnd) {
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    // Two channels of 2 bytes each.
    const Uint32 frames = chunk.alen / 4;
    Uint32 quiet = 0;
    for (; quiet < frames; ++quiet) {
        // With 100 frames, the search from the end starts at frame 99 and works back.
        const Uint32 f = fromEnd ? frames - 1 - quiet : quiet;
        // One channel above the level is enough to end the quiet stretch. A chunk that is quiet
        // throughout returns its full frame count.
        if (std::abs(samples[2 * f]) > 64 || std::abs(samples[2 * f + 1]) > 64) break;
    }
    return quiet;
}

// A music track decodes without encoder padding, so its loop has no gap; an
// effect fades out, so it does not end with a click.
TEST_F(SoundFiles, MusicLoopsWithoutAGapAndEffectsEndInSilence) {
    constexpr Uint32 kGapFrames = 44100 / 50;  // 20 ms, less than an encoder's padding
    for (const ManifestEntry& e : loadManifest()) {
        if (e.style != "sound" && e.style != "music") continue;
        Mix_Chunk* chunk = Mix_LoadWAV((kPack / e.path).string().c_str());
        ASSERT_NE(chunk, nullptr) << e.path << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const Uint32 frames = chunk->alen / 4;
        if (e.style == "music") {
            EXPECT_LT(quietFrames(*chunk, false), kGapFrames) << e.path << " starts with silence";
            EXPECT_LT(quietFrames(*chunk, true), kGapFrames) << e.path << " ends with silence";
        } else {
            // The left sample of the last frame, held to the same level that quietFrames uses.
            EXPECT_LE(std::abs(samples[2 * (frames - 1)]), 64) << e.path << " stops while still sounding";
        }
        Mix_FreeChunk(chunk);
    }
}

TEST(AssetPack, TheFontOpensWithSdlTtfAndHasLatinAndCjkGlyphs) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string path = (kPack / "fonts/GodoB.ttf").string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 18);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Samples from each script, not full coverage: the code points of a few letters and digits,
    // and two CJK ones.
    for (Uint32 ch : {Uint32{'A'}, Uint32{'z'}, Uint32{'0'}, Uint32{'9'}, Uint32{0x7B49}, Uint32{0x7EA7}}) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << "missing glyph U+" << std::hex << ch;
    }
    // The font must be closed while SDL_ttf is still running.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace assetgen
