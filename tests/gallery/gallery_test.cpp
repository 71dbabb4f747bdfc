// The gallery: a walk through the whole game headless that writes a PNG of
// every screen into <build>/gallery/ and fails on a blank frame, a picture
// that did not load, a label drawn past the edge of the canvas or of its
// panel, or two enabled buttons that overlap.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "app/language.h"
#include "gallery_run.h"
#include "gallery_walk.h"
#include "shot_checks.h"
#include "state/catalogue.h"
#include "state/test_temp_dir.h"

namespace gallery {
namespace {

// Runs a walk and checks that it ran through and that every shot is sound.
void expectSoundShots(const GalleryWalk& walk) {
    // A fatal assertion only leaves this helper, not the test that called it, which is why the
    // tests call it last.
    ASSERT_TRUE(walk.problems().empty()) << walk.problems();
    // Replays the whole walk from its fixture, including the lines added since the last
    // advanceThrough.
    const GalleryRun run = walk.run();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_FALSE(run.shots.empty());
    // Static, so the manifest is read once for all the walks of this process.
    static const PanelTest panels = manifestPanels(ZUMPEL_SOURCE_DIR "/assets/manifest");
    for (const Shot& shot : run.shots) {
        SCOPED_TRACE(shot.name);
        // ADD_FAILURE does not stop the loop, so one run reports the problems of all its shots.
        for (const std::string& problem : shotProblems(shot.path, shot.nodes)) ADD_FAILURE() << problem;
        for (const std::string& problem : layoutProblems(shot.nodes, panels)) ADD_FAILURE() << problem;
        for (const std::string& problem : languageProblems(shot.nodes, galleryLanguage()))
            ADD_FAILURE() << problem;
    }
}

// Values these tests rely on: 0 with the result picture, 1 in play, 2 while cleared pieces fly
// off, 13 when paused.
int phase(const nlohmann::json& nodes) { return nodes["m_nGamePlayFlag"].get<int>(); }

// The game screen is up and in its play phase.
bool playing(const nlohmann::json& nodes) { return nodes["screen"] == 7 && phase(nodes) == 1; }

// A banner has come to rest in the middle of the canvas.
DumpTest bannerInPlace(const std::string& image) {
    // 240 is half of the 480 wide canvas; without it a banner still on its way in would match as
    // well. The image is captured by value because the test outlives this call.
    return [image](const nlohmann::json& n) { return showsSprite(n, image, 240); };
}

DumpTest resultShown() {
    return [](const nlohmann::json& n) {
        return phase(n) == 0 && showsSprite(n, "result/newresult/new_result_007.png");
    };
}

// Kept without the extension because each name also becomes the test's suffix, where googletest
// does not allow a dot. These scripts run as written, with no stops to search for.
const char* const kScripts[] = {"first_run", "menus", "coin_shop", "trophies_and_help", "no_moves"};

class GalleryScript : public ::testing::TestWithParam<const char*> {};

TEST_P(GalleryScript, EveryShotShowsItsScreen) {
    expectSoundShots(GalleryWalk(std::string(GetParam()) + ".zs"));
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryScript, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param); });

TEST(Gallery, RankingGameFromReadyToResult) {
    GalleryWalk walk("ranking_game.zs");
    // Each limit counts from the stop before it, so play may begin up to 4 + 4 + 5 + 3 = 16
    // seconds in. The last stop takes no picture and only brings the walk to where moves are
    // possible.
    ASSERT_TRUE(walk.advanceThrough({
        {bannerInPlace("game/newgame/t_ready.png"), "30_game_ready.png", 4},
        {[](const auto& n) { return showsSprite(n, "game/count/count_3.png"); }, "31_game_countdown.png", 4},
        {bannerInPlace("game/newgame/t_start.png"), "32_game_start.png", 5},
        {playing, "", 3},
    })) << walk.problems();
    // add and shot only append lines. Nothing is played until the next advanceThrough or
    // expectSoundShots runs the walk, so an expect line that does not hold shows up there and not
    // here.
    walk.add("bot 8");
    walk.shot("33_game_play.png");

    walk.add("tap 112 762");  // the double-time item
    ASSERT_TRUE(walk.advanceThrough(
        {{bannerInPlace("game/newgame/t_dtimestart.png"), "35_game_double_time_banner.png", 2}}))
        << walk.problems();
    walk.add("wait 1");
    walk.add("bot 4");
    walk.shot("35_game_double_time.png");
    walk.add("expect m_bDoubleTime == 1");

    walk.add("tap 457 773");  // pause
    walk.add("wait 0.3");
    walk.shot("36_game_pause.png");
    // Has to come before the tap on continue, while the game is still paused.
    walk.add("expect m_nGamePlayFlag == 13");
    walk.add("tap 131 290");  // continue
    walk.add("wait 0.3");

    walk.add("bot 1000");
    // The stops are met in this order, each searched for only after the one before, so the list
    // also checks that the bonus follows the end banner and the result follows the bonus.
    ASSERT_TRUE(walk.advanceThrough({
        {bannerInPlace("game/newgame/t_end.png"), "37_game_time_up.png", 4},
        {bannerInPlace("game/newgame/t_bonustime.png"), "38_game_bonus_banner.png", 4},
        {resultShown(), "39_result_new_best.png", 15},
    })) << walk.problems();
    walk.add("expect m_nResultNowScore > 5000");
    expectSoundShots(walk);
}

TEST(Gallery, CascadeAfterAMove) {
    GalleryWalk walk("ranking_game.zs");
    ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
    walk.add("bot 3");
    // Must be the last line that prints JSON, since the board is taken from json.back() below.
    walk.add("dump board");
    const GalleryRun before = walk.run();
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    ASSERT_FALSE(before.json.empty());
    const std::optional<std::string> drag = exchangeDrag(before.json.back()["board"]);
    ASSERT_TRUE(drag.has_value()) << "no legal exchange on " << before.json.back()["board"]["play"].dump();
    // A drag worked out from one run fits the next because both replay the same game from the same
    // fixture and seed, up to this very line.
    walk.add(*drag);
    // The cleared pieces sparkling and flying off, the combo popped up.
    ASSERT_TRUE(walk.advanceThrough(
        {{[](const auto& n) { return phase(n) == 2 && showsSprite(n, "game/combo.png"); }, "", 2}}, 2))
        << walk.problems();
    walk.add("frames 2");
    walk.shot("34_game_cascade.png");
    expectSoundShots(walk);
}

// One exchange that makes two lines: both groups' popups at once, on their
// third tick (scale 1.5).
TEST(Gallery, TwoCombosAtOnce) {
    GalleryWalk walk("two_combos.zs");
    ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
    walk.add("dump board");
    // Pins the fixture's board before the drag: if the piece in row 9, column 0 changes, this line
    // tells so, rather than a missing popup later on.
    walk.add("expect board.play[9][0] == 2");
    // The same x and a y lower by 20 exchange a piece with the one below it, the same distance
    // exchangeDrag uses.
    walk.add("drag 173 345 173 325");
    walk.add("frames 18");
    walk.shot("34_game_two_combos.png");
    // With no wait after the shot, this counts the popups of the very frame in the picture.
    walk.add("expect sprites[image=game/combo.png].length == 2");
    expectSoundShots(walk);
}

// Order balloons: the x of each counter position's balloon once its customer
// stands (W/2 + 208 + (3 - pos) * 135 - 440 + 190 - 208).
const double kStandingBalloonX[] = {395, 260, 125};

// With W = 480 the formula comes to (3 - pos) * 135 - 10, so positions 0, 1 and 2 give 395, 260
// and 125. Whole numbers like these are exact as doubles, so comparing for equality works; a
// balloon at any other x counts as walking.
bool standingBalloon(const nlohmann::json& sprite) {
    return std::ranges::find(kStandingBalloonX, sprite["x"].get<double>()) != std::end(kStandingBalloonX);
}

// A customer walking in passes one standing at the counter, balloon over
// balloon; the walking one is drawn beneath.
bool walkingBalloonCrossesStanding(const nlohmann::json& nodes) {
    std::vector<nlohmann::json> standing, walking;
    for (const nlohmann::json& sprite : nodes["sprites"]) {
        if (sprite["image"] != "game/newgame/new_game_032.png") continue;
        (standingBalloon(sprite) ? standing : walking).push_back(sprite);
    }
    for (const nlohmann::json& w : walking) {
        for (const nlohmann::json& s : standing) {
            // A lower order is drawn earlier and so lies beneath. Standing balloons are 135 apart,
            // so one within 60 of a standing balloon can be close to that one only: a walking
            // balloon at 300 is 40 from 260 and 95 from 395.
            if (std::abs(w["x"].get<double>() - s["x"].get<double>()) < 60 && w["order"] < s["order"])
                return true;
        }
    }
    return false;
}

TEST(Gallery, CustomerWalkingInPastTheCounter) {
    GalleryWalk walk("ranking_game.zs");
    ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
    // Served customers make room; play on until a new one walks past.
    bool found = false;
    // Each round adds one move and then searches the 1.5 seconds after it, replaying the walk from
    // the start, so later rounds take longer.
    for (int move = 0; move < 40 && !found; ++move) {
        walk.add("bot 1");
        // The search works on a copy, so a round that finds nothing leaves just its move in the
        // walk and no trace of the search in its problems.
        GalleryWalk probe = walk;
        found = probe.advanceThrough(
            {{walkingBalloonCrossesStanding, "33_game_customer_walking_in.png", 1.5}}, 3);
        // Takes over the lines that lead to the moment found together with its shot; without this
        // the final check would run a walk that has no picture.
        if (found) walk = probe;
    }
    ASSERT_TRUE(found) << "no customer walked past the counter in 40 moves";
    expectSoundShots(walk);
}

TEST(Gallery, LevelUpAndMainResultPanels) {
    GalleryWalk walk("result_level_up.zs");
    ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
    walk.add("bot 1000");
    // The result can take up to 20 seconds to appear and then stays, so looking every 12 frames is
    // enough.
    ASSERT_TRUE(walk.advanceThrough({{resultShown(), "40_result_level_up.png", 20}}, 12)) << walk.problems();
    walk.add("expect m_nLevel == 1");
    walk.add("tap 240 222");  // ok
    walk.add("wait 0.3");
    walk.shot("41_result_main.png");
    // Checked after the tap on ok: the level-up panel must be gone when the main result is
    // pictured.
    walk.add("expect m_bLevelUp == 0");
    expectSoundShots(walk);
}

TEST(Gallery, MissionClearedAndFailed) {
    // Played through, the first mission of chapter 1 is met; chapter 3's
    // first is not met with a handful of moves, and its clock runs out.
    for (const auto& [script, moves, name, cleared] :
         {std::tuple{"mission_cleared.zs", "bot 1000", "42_result_mission_cleared.png", 1},
          std::tuple{"mission_failed.zs", "bot 5", "43_result_mission_failed.png", 0}}) {
        SCOPED_TRACE(script);
        GalleryWalk walk(script);
        ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
        walk.add(moves);
        // The cleared mission needs only a short pause, while the failed one stops after 5 moves
        // and waits 55 seconds for its clock, leaving the rest to the 20 seconds of the search
        // below.
        walk.add(cleared ? "wait 0.5" : "wait 55");
        ASSERT_TRUE(walk.advanceThrough({{resultShown(), name, 20}}, 12)) << walk.problems();
        // cleared is an int and not a bool so that it can be written straight into the line as 1
        // or 0.
        walk.add("expect m_bMissionClear == " + std::to_string(cleared));
        expectSoundShots(walk);
    }
}

TEST(Gallery, MissionGoalPanel) {
    // Shares the fixture of the cleared mission but stops after a single move, while the goal
    // panel is still up.
    GalleryWalk walk("mission_cleared.zs");
    ASSERT_TRUE(walk.advanceThrough({{playing, "", 12}})) << walk.problems();
    walk.add("bot 1");
    walk.add("wait 0.5");
    walk.shot("34_game_mission_goal.png");
    walk.add("expect sprites[image=game/newgame/goal_panel.png].length == 1");
    expectSoundShots(walk);
}

TEST(Gallery, PracticeRoundNotices) {
    GalleryWalk walk("practice_round.zs");
    // The second stop allows 8 seconds because no stop is set between the ready banner and play,
    // so it has to cover all that lies between them.
    ASSERT_TRUE(walk.advanceThrough({{bannerInPlace("game/newgame/t_ready.png"), "30_game_practice_round.png", 4},
                                     {playing, "", 8}}))
        << walk.problems();
    walk.add("bot 500");
    ASSERT_TRUE(walk.advanceThrough({{bannerInPlace("game/newgame/t_end.png"),
                                      "37_game_practice_round_complete.png", 3}}))
        << walk.problems();
    walk.add("expect sprites[image=game/newgame/notice_panel.png].length == 1");
    expectSoundShots(walk);
}

// Every gallery script names its shots once, so no picture overwrites another.
TEST(Gallery, ShotNamesAreUnique) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ZUMPEL_SOURCE_DIR "/tests/gallery")) {
        if (entry.path().extension() != ".zs") continue;
        for (const std::string& line : readGalleryScript(entry.path().filename().string())) {
            // Covers the .zs files only. Names given to GalleryWalk in this file are not in the
            // set and have to be kept distinct by hand.
            if (line.rfind("shot ", 0) == 0) {
                // insert reports false for a name already present, and the set spans all scripts,
                // so a name used in two different files fails too.
                EXPECT_TRUE(names.insert(line.substr(5)).second) << line;
            }
        }
    }
}

// The checks themselves fail where they should.
TEST(GalleryChecks, CatchABlankFrameAMissingPictureAndALabelOffTheCanvas) {
    TestTempDir dir;
    const std::string blank = dir.path() + "blank.png";
    // Has the full 480 x 800 size so that the single colour is the only thing wrong with the
    // picture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 30, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, blank.c_str()), 0);
    SDL_FreeSurface(surface);
    EXPECT_EQ(distinctColours(blank), 1);

    // Boxes are x, y, width, height. The first label ends at 10 + 100 = 110, inside the canvas;
    // the second at 420 + 100 = 520, past 480. The third starts at -50 but has no text and must
    // not be reported.
    const nlohmann::json nodes = {{"missingImages", {"game/nothing.png"}},
                                  {"labels",
                                   {{{"text", "inside"}, {"box", {10, 10, 100, 20}}},
                                    {{"text", "past the right edge"}, {"box", {420, 10, 100, 20}}},
                                    {{"text", ""}, {"box", {-50, 10, 0, 0}}}}}};
    const std::vector<std::string> problems = shotProblems(blank, nodes);
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    // The order is part of the check: first the picture itself, then missing images, then labels.
    EXPECT_NE(problems[0].find("blank"), std::string::npos);
    EXPECT_NE(problems[1].find("game/nothing.png"), std::string::npos);
    EXPECT_NE(problems[2].find("past the right edge"), std::string::npos);
    EXPECT_EQ(shotProblems(dir.path() + "none.png", nlohmann::json::object())[0],
              "not a readable 480 x 800 PNG");
    EXPECT_EQ(shotProblems(blank, nullptr).back(), "no dump nodes to check the pictures and labels against");
}

TEST(GalleryChecks, CatchOverlappingButtonsAndALabelPastItsPanel) {
    const auto button = [](const char* image, bool enabled, nlohmann::json box) {
        return nlohmann::json{{"image", image}, {"enabled", enabled}, {"box", std::move(box)}};
    };
    const auto sprite = [](const char* image, int order, nlohmann::json box) {
        return nlohmann::json{{"image", image}, {"order", order}, {"box", std::move(box)}};
    };
    const auto label = [](const char* text, int order, nlohmann::json box) {
        return nlohmann::json{{"text", text}, {"order", order}, {"box", std::move(box)}};
    };
    // back.png covers x 400 to 456 and y 500 to 542, tab.png x 255 to 425 and y 451 to 503, so
    // they share a strip of 25 by 3. off.png lies exactly on back.png but is disabled, and
    // beside.png starts at 456, where back.png ends: neither may be reported. Among the labels,
    // "fits" ends at 260 on a plate reaching 300, while the long one runs from 90 to 350.
    const nlohmann::json nodes = {
        {"items",
         {button("back.png", true, {400, 500, 56, 42}), button("tab.png", true, {255, 451, 170, 52}),
          button("off.png", false, {400, 500, 56, 42}), button("beside.png", true, {456, 500, 20, 42})}},
        {"sprites",
         {sprite("plate.png", 1, {100, 100, 200, 40}), sprite("piece.png", 2, {150, 100, 40, 40}),
          sprite("popup.png", 9, {0, 0, 480, 300})}},
        {"labels",
         {label("fits", 3, {110, 108, 150, 24}), label("too long for its plate", 4, {90, 108, 260, 24}),
          label("under the popup", 5, {20, 200, 300, 24})}}};
    // piece.png is left out on purpose: it lies between the plate and the labels, and as a panel
    // only 40 wide it would make "fits" fail. popup.png is a panel, but with order 9 it is drawn
    // over the labels and so must not be taken for theirs.
    const auto isPanel = [](const std::string& image) {
        return image == "plate.png" || image == "popup.png";
    };

    const std::vector<std::string> problems = layoutProblems(nodes, isPanel);
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("buttons back.png"), std::string::npos);
    EXPECT_NE(problems[0].find("tab.png"), std::string::npos);
    EXPECT_NE(problems[1].find("\"too long for its plate\" [90,108,260,24] runs past its panel plate.png"),
              std::string::npos);
    EXPECT_TRUE(layoutProblems(nullptr, isPanel).empty());
}

TEST(GalleryChecks, CatchAHostButtonPastItsPanelAndAHostDialogOverAnother) {
    const auto sprite = [](const char* image, int order, nlohmann::json box) {
        return nlohmann::json{{"image", image}, {"order", order}, {"box", std::move(box)}};
    };
    // no.png runs from x 300 to 450 while its panel ends at 40 + 400 = 440, and its y of 250 is
    // also below the panel's 270; both together make one problem. yes.png lies wholly inside.
    const nlohmann::json nodes = {
        {"sprites",
         {sprite("pause.png", 1, {20, 235, 440, 330}), sprite("host/panel.png", 2, {40, 270, 400, 260}),
          sprite("host/yes.png", 3, {65, 290, 150, 56}), sprite("host/no.png", 4, {300, 250, 150, 56})}}};
    const auto isPanel = [](const std::string& image) { return image == "host/panel.png"; };
    const auto isHostButton = [](const std::string& image) {
        return image == "host/yes.png" || image == "host/no.png";
    };
    const std::vector<std::string> problems = layoutProblems(nodes, isPanel, isHostButton);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("button host/no.png [300,250,150,56] runs past its panel host/panel.png"),
              std::string::npos);
    EXPECT_TRUE(layoutProblems(nodes, isPanel).empty()) << "sprites are buttons only when named";

    const auto isDialog = [](const std::string& image) { return image == "pause.png"; };
    // The host panel has order 2 and pause.png order 1, so the panel is drawn over a dialog that
    // is still there. With no sprite counted as a host panel, as in the last check, there is
    // nothing to report.
    EXPECT_EQ(stackedDialogProblems(nodes, isDialog, isPanel),
              std::vector<std::string>{"a host dialog is drawn over the dialog pause.png"});
    EXPECT_TRUE(stackedDialogProblems(nodes, isDialog, [](const std::string&) { return false; }).empty());
}

TEST(GalleryChecks, CatchAWordOfAnotherLanguageAndAPictureFromOutsideTheLanguageFolder) {
    TestTempDir dir;
    std::filesystem::create_directories(dir.path() + "lang/zh/game");
    // The file's existence is what matters, not its content: t_end.png has a version in the
    // language folder, so loading it from elsewhere is a problem, while piece.png has none and may
    // come from the base.
    std::ofstream(dir.path() + "lang/zh/game/t_end.png") << "png";
    const nlohmann::json nodes = {{"labels",
                                   {{{"text", "等级.1"}},
                                    {{"text", "Lv.1"}},
                                    {{"text", "x3"}},
                                    {{"text", "12:05"}},
                                    {{"text", "金币 COINS"}}}},
                                  {"sprites", {{{"image", "game/t_end.png"}}, {{"image", "game/piece.png"}}}},
                                  {"items", {{{"image", "game/t_end.png"}}}}};

    const auto fromBase = [&](const std::string& image) { return dir.path() + image; };
    const std::vector<std::string> zh = languageProblems(nodes, {"zh", dir.path() + "lang/zh/", fromBase});
    // Two labels, "Lv.1" and the mixed one, then t_end.png twice, once as a sprite and once as an
    // item. "x3" and "12:05" pass in either language.
    ASSERT_EQ(zh.size(), 4u) << ::testing::PrintToString(zh);
    EXPECT_NE(zh[0].find("\"Lv.1\""), std::string::npos);
    EXPECT_NE(zh[1].find("\"金币 COINS\""), std::string::npos);
    EXPECT_NE(zh[2].find("picture game/t_end.png loaded from " + dir.path() + "game/t_end.png"),
              std::string::npos);
    EXPECT_NE(zh[3].find("game/t_end.png"), std::string::npos);
    const auto fromFolder = [&](const std::string& image) { return dir.path() + "lang/zh/" + image; };
    // With the pictures coming from the folder, just the two label problems remain.
    EXPECT_EQ(languageProblems(nodes, {"zh", dir.path() + "lang/zh/", fromFolder}).size(), 2u);

    // The same labels judged the other way round: now the Chinese ones fail and "Lv.1" passes. The
    // empty folder goes with the base language, for which no picture is reported.
    const std::vector<std::string> en = languageProblems(nodes, {"en", "", fromBase});
    ASSERT_EQ(en.size(), 2u) << ::testing::PrintToString(en);
    EXPECT_NE(en[0].find("\"等级.1\" is not English"), std::string::npos);
    EXPECT_NE(en[1].find("\"金币 COINS\""), std::string::npos);
}

// The run takes its language from the locale, as the driver does (the
// test is registered once per language).
class LocaleLanguage : public ::testing::Environment {
public:
    // googletest calls this before the first test, so the language is in place when
    // galleryDirectory and galleryLanguage ask the catalogue for it.
    void SetUp() override { app::useLanguage(app::runLanguage("")); }
};

// The variable exists only so that the call runs during static initialisation, ahead of
// RUN_ALL_TESTS. googletest takes ownership of the environment, so it must not be deleted here.
const auto* const kLocaleLanguage = ::testing::AddGlobalTestEnvironment(new LocaleLanguage);

// An index page of every picture in the gallery, for a browser.
class IndexPage : public ::testing::Environment {
public:
    void TearDown() override {
        std::vector<std::string> names;
        // Lists what is in the directory after the last test, so pictures left by earlier runs
        // appear too.
        for (const auto& entry : std::filesystem::directory_iterator(galleryDirectory())) {
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no fixed order. The numbers that begin the shot names put the
        // sorted page in the order of the game.
        std::sort(names.begin(), names.end());
        std::ofstream page(galleryDirectory() + "index.html");
        page << "<!DOCTYPE html>\n<title>zumpel gallery</title>\n"
                "<style>figure{display:inline-block;margin:8px}img{width:240px}</style>\n";
        for (const std::string& name : names) {
            // Bare file names work as links because the page is written next to the pictures.
            page << "<figure><a href=\"" << name << "\"><img src=\"" << name << "\"></a><figcaption>" << name
                 << "</figcaption></figure>\n";
        }
    }
};

const auto* const kIndexPage = ::testing::AddGlobalTestEnvironment(new IndexPage);

}  // namespace
}  // namespace gallery
