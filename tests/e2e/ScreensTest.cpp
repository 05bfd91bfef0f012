/*
 * Plays scripted sessions of the game and checks what each one leaves behind: the saved
 * preferences, the logged events, the panels in the report and single pixels of the screenshots.
 * ScriptRun does the whole session in its constructor, so a test body only reads results.
 * Screenshots are taken during the script, while preferences and panels describe its end, so a
 * picture may show a screen that the final panel list no longer has.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"

namespace ink {
namespace {

// A run from a fresh install with every ad filling.
struct ScriptRun : test::GameRun {
  // The ad settings and the reached level have to be in place before Play starts the game. At
  // level 1 ReachLevel is not called, so the game starts as a fresh install; a higher level makes
  // the player a returning one, who is met by the app-open ad. A null ads leaves the ad settings
  // untouched.
  explicit ScriptRun(const std::string& script, const char* ads = nullptr, int level = 1) {
    if (ads) SetAds(ads);
    if (level > 1) ReachLevel(level);
    Play("scripts/" + script, {"--ads", "fill"});
  }
};

using test::GameRun;

using Panels = std::vector<std::string>;

TEST(ScreensTest, WinningLevelOneWithThreeStarsShowsTheWinScreenAndNextGoesOn) {
  ScriptRun run("win_level_1.json");
  // A report that was no valid JSON is a discarded value, and indexing it would throw, so the test
  // ends here.
  ASSERT_FALSE(run.report().is_discarded());
  const auto& prefs = run.prefs();
  EXPECT_EQ(prefs["COIN"], 30) << "three stars pay 30";
  EXPECT_EQ(prefs["LEVEL_STAR_1"], 3);
  EXPECT_EQ(prefs["LEVEL"], 2);
  EXPECT_TRUE(run.Logged("Star_001_3"));
  EXPECT_TRUE(run.Logged("Level_1_002")) << "next asks for level 2";
  // The whole list is compared in its order, so a panel left open would fail this as much as a
  // missing one.
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "UiGameplay"})) << "the win screen has gone";
  Image win = run.Shot("win.png");
  EXPECT_TRUE(GameRun::Near(win.GetPixel(140, 145), 253, 126, 20)) << "the level ribbon";
  EXPECT_TRUE(GameRun::Near(win.GetPixel(200, 745), 253, 126, 20)) << "the next button";
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
}

TEST(ScreensTest, LosingLevelTwoShowsTheLoseScreenAndReplayPlaysItAgain) {
  // A returning player: the app-open test ad greets them and is closed first.
  ScriptRun run("lose_level_2.json", nullptr, 2);
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.Logged("OpenAd_Start"));
  EXPECT_TRUE(GameRun::Near(run.Shot("app_open.png").GetPixel(270, 900), 43, 64, 156)) << "the app-open test ad";
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.Logged("Level_Lose_1_002"));
  EXPECT_EQ(run.Count("Level_1_002"), 2) << "at start and from the replay button";
  // A loss pays nothing and keeps the reached level, so replay loads level 2 again.
  EXPECT_EQ(run.prefs()["COIN"], 0);
  EXPECT_EQ(run.prefs()["LEVEL"], 2);
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiGameplay"})) << "replay empties the stack";
  Image lose = run.Shot("lose.png");
  EXPECT_TRUE(GameRun::Near(lose.GetPixel(140, 200), 250, 82, 82)) << "the lose title";
  EXPECT_TRUE(GameRun::Near(lose.GetPixel(195, 690), 253, 126, 20)) << "the replay button has appeared";
  EXPECT_TRUE(GameRun::Near(run.Shot("replay.png").GetPixel(270, 450), 247, 241, 227)) << "the level again, no popup";
}

TEST(ScreensTest, TheSecondWinInARowShowsAnInterstitialBeforeTheWinScreen) {
  // Level 2 is won (too soon for an ad), then level 3: two games played, so the win asks for one.
  ScriptRun run("interstitial_after_two_wins.json", nullptr, 2);
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  EXPECT_TRUE(run.Logged("Star_002_3"));
  EXPECT_TRUE(run.Logged("Ads_Inter")) << "the interstitial was watched to its close";
  // Level 2 and level 3 are both won, taking the reached level from 2 to 4.
  EXPECT_EQ(run.prefs()["LEVEL"], 4);
  Image ad = run.Shot("interstitial.png");
  EXPECT_TRUE(GameRun::Near(ad.GetPixel(20, 20), 43, 64, 156)) << "the test ad covers the screen";
  EXPECT_TRUE(GameRun::Near(ad.GetPixel(100, 420), 255, 249, 219)) << "its card";
  EXPECT_TRUE(GameRun::Near(run.Shot("win.png").GetPixel(140, 145), 253, 126, 20)) << "the win screen after the ad";
}

TEST(ScreensTest, PauseFreezesTheClockUntilResumed) {
  ScriptRun run("pause_resume.json");
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  // The line was drawn 11 s before the end, 8 of them paused: the six-second clock has not run out.
  EXPECT_FALSE(run.Logged("Star_001_3"));
  // Eleven seconds less the eight paused leave three on the clock, short of the six needed, so
  // there are no coins and no new level.
  EXPECT_EQ(run.prefs()["COIN"], 0);
  EXPECT_EQ(run.prefs()["LEVEL"], 1);
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "UiGameplay"}));
  Image pause = run.Shot("pause.png");
  EXPECT_TRUE(GameRun::Near(pause.GetPixel(160, 520), 64, 192, 87)) << "the resume button has slid in";
}

TEST(ScreensTest, SkippingALevelThroughARewardedAdClaimsFive) {
  // A short test ad: it grants its reward once its countdown ends.
  ScriptRun run("skip_with_ad.json", R"({"formats": {"rewarded": {"seconds": 3}}})");
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  const auto& prefs = run.prefs();
  // A skipped level pays 5 coins and one star where a win with three stars pays 30, yet it opens
  // the next level just the same.
  EXPECT_EQ(prefs["COIN"], 5);
  EXPECT_EQ(prefs["LEVEL_STAR_1"], 1);
  EXPECT_EQ(prefs["LEVEL"], 2);
  EXPECT_TRUE(run.Logged("Ads_reward"));
  EXPECT_TRUE(run.Logged("Level_Skip_1_001"));
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "UiGameplay", "UiWin"}));
  EXPECT_TRUE(GameRun::Near(run.Shot("skip.png").GetPixel(140, 145), 253, 126, 20)) << "the win screen";
}

TEST(ScreensTest, HomeFromPauseShowsTheHomeScreenWhosePlayButtonLoadsTheReachedLevel) {
  ScriptRun run("home_and_play.json");
  ASSERT_FALSE(run.report().is_discarded());
  EXPECT_TRUE(run.report()["errors"].empty()) << run.report()["errors"].dump();
  // These are the same two panels as in the pause test, so the trip through home adds none to the
  // list.
  EXPECT_EQ(run.report()["panels"], nlohmann::json(Panels{"UiMenu", "UiGameplay"}));
  EXPECT_EQ(run.Count("Level_1_001"), 2) << "at start and from the play button";
  Image home = run.Shot("home.png");
  EXPECT_TRUE(GameRun::Near(home.GetPixel(40, 400), 247, 241, 227)) << "home's paper";
  EXPECT_TRUE(GameRun::Near(home.GetPixel(200, 700), 64, 192, 87)) << "its play button";
}

}  // namespace
}  // namespace ink
