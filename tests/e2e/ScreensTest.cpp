#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// One scripted run of the game from a fresh install, with every ad filling.
struct ScriptRun {
  test::TempDir dir;
  nlohmann::json report;
  std::string output;

  // `adsJson` overrides the shipped ad settings for the run.
  explicit ScriptRun(const char* script, const char* adsJson = nullptr) {
    std::filesystem::create_directories(dir.path() / "data");
    if (adsJson) std::ofstream(dir.path() / "data" / "ads.json") << adsJson;
    auto path = test::SourceDir() / "tests" / "e2e" / "scripts" / script;
    std::vector<std::string> args = {"--headless", "--ads", "fill", "--autoplay", path.string(), "--report", "r.json",
                                     "--data-dir", (dir.path() / "data").string()};
    auto run = test::RunProcess(INKGUARD_EXE, args, dir.path());
    output = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir.path() / "r.json");
    report = nlohmann::json::parse(in, nullptr, false);
  }
  bool Logged(const std::string& name) const {
    const auto& events = report["events"];
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e["name"] == name; });
  }
  Image Shot(const char* file) const {
    std::string error;
    Image shot = Image::LoadPng(dir.path() / file, error);
    EXPECT_EQ(shot.width(), 540) << error;
    return shot;
  }
};

bool Near(Color c, int r, int g, int b) {
  auto close = [](float v, int byte) { return std::abs(static_cast<int>(v * 255.0f + 0.5f) - byte) <= 14; };
  return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

using Panels = std::vector<std::string>;

TEST(ScreensTest, WinningLevelOneWithThreeStarsShowsTheWinScreenAndNextGoesOn) {
  ScriptRun run("win_level_1.json");
  ASSERT_FALSE(run.report.is_discarded()) << run.output;
  const auto& prefs = run.report["prefs"];
  EXPECT_EQ(prefs["COIN"], 30) << "three stars pay 30";
  EXPECT_EQ(prefs["LEVEL_STAR_1"], 3);
  EXPECT_EQ(prefs["LEVEL"], 2);
  EXPECT_TRUE(run.Logged("Star_001_3"));
  EXPECT_TRUE(run.Logged("Level_1_002")) << "next asks for level 2";
  EXPECT_EQ(run.report["panels"], nlohmann::json(Panels{"UiStart", "UiGameplay"})) << "the win screen has gone";
  Image win = run.Shot("win.png");
  EXPECT_TRUE(Near(win.GetPixel(140, 145), 253, 126, 20)) << "the level ribbon";
  EXPECT_TRUE(Near(win.GetPixel(200, 745), 253, 126, 20)) << "the next button";
  EXPECT_TRUE(run.report["errors"].empty()) << run.report["errors"].dump();
}

TEST(ScreensTest, ALostLevelShowsTheLoseScreenAndReplayPlaysItAgain) {
  ScriptRun run("lose_and_replay.json");
  ASSERT_FALSE(run.report.is_discarded()) << run.output;
  EXPECT_TRUE(run.report["errors"].empty()) << run.report["errors"].dump();
  EXPECT_TRUE(run.Logged("Level_Lose_1_001"));
  EXPECT_EQ(run.report["prefs"]["COIN"], 0);
  EXPECT_EQ(run.report["prefs"]["LEVEL"], 1);
  EXPECT_EQ(run.report["panels"], nlohmann::json(Panels{"UiGameplay"})) << "replay empties the stack";
  Image lose = run.Shot("lose.png");
  EXPECT_TRUE(Near(lose.GetPixel(140, 200), 250, 82, 82)) << "the lose title";
  EXPECT_TRUE(Near(lose.GetPixel(195, 690), 253, 126, 20)) << "the replay button has appeared";
  EXPECT_TRUE(Near(run.Shot("replay.png").GetPixel(270, 450), 247, 241, 227)) << "the level again, no popup";
}

TEST(ScreensTest, PauseFreezesTheClockUntilResumed) {
  ScriptRun run("pause_resume.json");
  ASSERT_FALSE(run.report.is_discarded()) << run.output;
  EXPECT_TRUE(run.report["errors"].empty()) << run.report["errors"].dump();
  // The line was drawn 11 s before the end, 8 of them paused: the six-second clock has not run out.
  EXPECT_FALSE(run.Logged("Star_001_3"));
  EXPECT_EQ(run.report["prefs"]["COIN"], 0);
  EXPECT_EQ(run.report["prefs"]["LEVEL"], 1);
  EXPECT_EQ(run.report["panels"], nlohmann::json(Panels{"UiStart", "UiGameplay"}));
  Image pause = run.Shot("pause.png");
  EXPECT_TRUE(Near(pause.GetPixel(160, 520), 64, 192, 87)) << "the resume button has slid in";
}

TEST(ScreensTest, SkippingALevelThroughARewardedAdClaimsFive) {
  // A short test ad: it grants its reward once its countdown ends.
  ScriptRun run("skip_with_ad.json", R"({"formats": {"rewarded": {"seconds": 3}}})");
  ASSERT_FALSE(run.report.is_discarded()) << run.output;
  EXPECT_TRUE(run.report["errors"].empty()) << run.report["errors"].dump();
  const auto& prefs = run.report["prefs"];
  EXPECT_EQ(prefs["COIN"], 5);
  EXPECT_EQ(prefs["LEVEL_STAR_1"], 1);
  EXPECT_EQ(prefs["LEVEL"], 2);
  EXPECT_TRUE(run.Logged("Ads_reward"));
  EXPECT_TRUE(run.Logged("Level_Skip_1_001"));
  EXPECT_EQ(run.report["panels"], nlohmann::json(Panels{"UiStart", "UiGameplay", "UiWin"}));
  EXPECT_TRUE(Near(run.Shot("skip.png").GetPixel(140, 145), 253, 126, 20)) << "the win screen";
}

TEST(ScreensTest, HomeLandsOnTheStartScreenWhosePlayButtonLoadsTheReachedLevel) {
  ScriptRun run("home_and_play.json");
  ASSERT_FALSE(run.report.is_discarded()) << run.output;
  EXPECT_TRUE(run.report["errors"].empty()) << run.report["errors"].dump();
  EXPECT_EQ(run.report["panels"], nlohmann::json(Panels{"UiStart", "UiGameplay"}));
  int loads = 0;
  for (const auto& e : run.report["events"]) loads += e["name"] == "Level_1_001";
  EXPECT_EQ(loads, 2) << "at start and from the play button";
  Image home = run.Shot("home.png");
  EXPECT_TRUE(Near(home.GetPixel(40, 400), 247, 241, 227)) << "the start screen's paper";
  EXPECT_TRUE(Near(home.GetPixel(200, 790), 64, 192, 87)) << "its play button";
}

}  // namespace
}  // namespace ink
