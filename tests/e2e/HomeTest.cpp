#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"

namespace ink {
namespace {

using Panels = std::vector<std::string>;
using test::GameRun;

// A second launch opens on home, whose play button plays the reached NORMAL level.
TEST(HomeTest, ASecondLaunchShowsHomeAndPlayPlaysTheReachedLevel) {
  test::GameRun run;
  run.ReachLevel(7);
  run.Play("scripts/home_play.json", {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.Logged("Level_1_007"));
  EXPECT_EQ(run.Count("Level_1_007"), 1);
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "UiGameplay"}));
  EXPECT_TRUE(GameRun::Near(run.Shot("home.png").GetPixel(200, 700), 64, 192, 87)) << "home's play button";
  EXPECT_TRUE(GameRun::Near(run.Shot("play.png").GetPixel(270, 450), 247, 241, 227)) << "the level's paper";
}

// A returning player at NORMAL level 25 with stars in the first chapters: home, the chapter list,
// a locked chapter's message, the first chapter's levels, and a replay of its first level.
TEST(HomeTest, AReturningPlayerGoesFromHomeThroughTheChaptersToReplayAPassedLevel) {
  test::GameRun run;
  run.ReachLevel(25);
  run.SetPrefs({{"LEVEL_STAR_1", 3}, {"LEVEL_STAR_2", 2}, {"LEVEL_STAR_4", 1}});
  run.Play("scripts/home_chapters.json", {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_EQ(run.report()["errors"], nlohmann::json({"Chapter locked-- show popup"}));
  EXPECT_TRUE(run.Logged("Scene_Home"));
  EXPECT_TRUE(run.Logged("Select_Level_Click"));
  EXPECT_EQ(run.Count("Level_1_001"), 1) << "only the replay loads a level";
  EXPECT_FALSE(run.Logged("Level_1_025")) << "home, not play, opens the game";
  EXPECT_EQ(run.prefs()["LEVEL"], 25) << "a replay keeps the reached level";
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiGameplay"}));

  Image home = run.Shot("home.png");
  EXPECT_TRUE(GameRun::Near(home.GetPixel(200, 700), 64, 192, 87)) << "the play button";
  Image chapters = run.Shot("chapters.png");
  EXPECT_TRUE(GameRun::Near(chapters.GetPixel(45, 245), 59, 91, 219)) << "chapter 1, open";
  EXPECT_TRUE(GameRun::Near(chapters.GetPixel(45, 585), 64, 192, 87)) << "chapter 3, the current one";
  EXPECT_TRUE(GameRun::Near(chapters.GetPixel(45, 755), 134, 142, 150)) << "chapter 4, locked";
  EXPECT_FALSE(GameRun::Near(chapters.GetPixel(95, 290), 247, 241, 227)) << "chapter 1's preview over its placeholder";
  Image locked = run.Shot("locked.png");
  EXPECT_TRUE(GameRun::Near(locked.GetPixel(270, 340), 255, 249, 219)) << "the message card";
  Image levels = run.Shot("levels.png");
  EXPECT_TRUE(GameRun::Near(levels.GetPixel(440, 52), 253, 126, 20)) << "the chapter's title";
}

// At NORMAL level 51 under the HALLOWEEN theme the HALLOWEEN button opens its chapters: chapter 2
// open, chapter 3 locked and saying what opens it.
TEST(HomeTest, TheHalloweenButtonOpensTheChaptersNormalProgressAllows) {
  test::GameRun run;
  run.ReachLevel(51);
  run.SetPrefs({{"Show Halloween Popup", 1}});
  run.SetRemote(R"({"theme_halloween": 1})");
  run.Play("scripts/halloween_chapters.json", {"--ads", "nofill"});
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_EQ(run.report()["errors"], nlohmann::json({"Chapter locked-- show popup"})) << "chapter 3 is locked";
  EXPECT_EQ(run.prefs()["FirstClickHalloween"], 1);
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "TW_UiSelectChapter", "UiMessage"}));
  Image home = run.Shot("home.png");
  EXPECT_TRUE(GameRun::Near(home.GetPixel(335, 830), 253, 126, 20)) << "the HALLOWEEN button";
  Image chapters = run.Shot("chapters.png");
  EXPECT_TRUE(GameRun::Near(chapters.GetPixel(45, 415), 112, 72, 232)) << "chapter 2, open";
  EXPECT_TRUE(GameRun::Near(chapters.GetPixel(45, 585), 74, 63, 92)) << "chapter 3, locked";
}

}  // namespace
}  // namespace ink
