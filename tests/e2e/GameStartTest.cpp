/*
 * Starts the game through GameRun and checks what the report says about its opening: the saved
 * defaults and panels of a first launch, the frame timings, and the error for a broken level file.
 * Every run here must also exit with code 0, because GameRun::Run expects it, even when the level
 * is refused.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"

namespace ink {
namespace {

TEST(GameStartTest, AFreshInstallLoadsLevelOneThroughTheLoadingScene) {
  test::GameRun run;
  run.Run({"--frames", "600"});
  const auto& report = run.report();
  EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
  const auto& prefs = report["prefs"];
  EXPECT_EQ(prefs["BRAMBLETON"], 1);
  EXPECT_EQ(prefs["LEVEL"], 1);
  EXPECT_EQ(prefs["COIN"], 0);
  // The trailing space is part of the key.
  EXPECT_EQ(prefs["SKIN CURRENT "], "skin_1");
  EXPECT_EQ(prefs["SKIN UNLOCK skin_1"], 1);
  EXPECT_EQ(prefs["pLevelMode_1"], 1);
  for (const char* key : {"SOUND", "MUSIC", "VIBRATION"}) EXPECT_EQ(prefs[key], 1) << key;
  EXPECT_TRUE(prefs.contains("FIRSTDAY"));
  EXPECT_EQ(report["panels"], nlohmann::json::array({"UiMenu", "UiGameplay"}));
  // The level number is padded to three digits, so level 1 ends in 001.
  EXPECT_TRUE(run.Logged("Level_1_001"));
}

TEST(GameStartTest, TheReportTimesEveryFrameWholeAndByPart) {
  test::GameRun run;
  run.Play("scripts/frame_times.json", {"--fps"});
  const auto& times = run.report()["frameTimes"];
  ASSERT_TRUE(times.is_object()) << run.report().dump();
  EXPECT_EQ(times["frames"], run.report()["frames"]);
  for (const char* part : {"frame", "update", "physics", "paths", "ui", "build", "present"}) {
    const auto& f = times[part];
    ASSERT_TRUE(f.is_object()) << part;
    for (const char* figure : {"mean", "p95", "p99", "worst"}) {
      ASSERT_TRUE(f[figure].is_number()) << part << " " << figure;
      EXPECT_GE(f[figure].get<double>(), 0.0) << part << " " << figure;
    }
    EXPECT_LE(f["p95"].get<double>(), f["p99"].get<double>()) << part;
    EXPECT_LE(f["p99"].get<double>(), f["worst"].get<double>()) << part;
    // The mean is held only against the worst, since a rare spike can lift it over p95: one frame
    // of 5 ms among 100 at zero gives a mean of 0.05 and a p95 of 0.
    EXPECT_LE(f["mean"].get<double>(), f["worst"].get<double>()) << part;
  }
  // The screenshot's frame was built and drawn; the frames nobody saw built nothing.
  EXPECT_GT(times["build"]["worst"].get<double>(), 0.0);
  // Zero here while the worst is above zero means that under about 5% of the frames were built.
  EXPECT_EQ(times["build"]["p95"].get<double>(), 0.0);
  EXPECT_GT(times["present"]["worst"].get<double>(), 0.0);
  EXPECT_GT(times["update"]["worst"].get<double>(), 0.0);
}

TEST(GameStartTest, DesignersModePlaysALevelFileAndABrokenOneIsRefusedWithOneLine) {
  test::GameRun run;
  // The game runs in run.path(), so the bare name bad.json finds this file. The text "far" stands
  // where maxLength needs another type.
  std::ofstream(run.path() / "bad.json") << R"({"name": "Bad", "components": [{"type": "LevelManager", "maxLength": "far"}]})";
  run.Run({"--frames", "400", "--level", "bad.json"});
  const auto& report = run.report();
  // ASSERT stops the test before errors[0] is read from an empty list.
  ASSERT_GE(report["errors"].size(), 1u);
  EXPECT_NE(report["errors"][0].get<std::string>().find("bad.json: object 'Bad', component LevelManager, field maxLength"),
            std::string::npos)
      << report["errors"].dump();
}

}  // namespace
}  // namespace ink
