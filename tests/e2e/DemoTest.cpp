#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/GameRun.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

TEST(DemoTest, TheDemoScriptDrawsAStrokeAndWritesItsScreenshotAndReport) {
  test::GameRun run;
  run.Run({"--demo", "pen", "--autoplay", (test::SourceDir() / "assets" / "demo" / "demo.json").string()});
  const auto& report = run.report();
  EXPECT_GT(report["frames"].get<int>(), 60);
  EXPECT_EQ(report["errors"], nlohmann::json::array());
  EXPECT_EQ(report["warnings"], nlohmann::json::array());

  Image shot = run.Shot("demo.png");
  ASSERT_EQ(shot.height(), 960);
  // The drag ran from canvas (170, 1130) to (330, 930): ink on its path, paper beside it.
  Color onStroke = shot.GetPixel(125, 515);
  EXPECT_LT(onStroke.r + onStroke.g + onStroke.b, 0.6f);
  Color paper = shot.GetPixel(270, 620);
  EXPECT_GT(paper.r + paper.g + paper.b, 2.6f);
}

TEST(DemoTest, AMalformedScriptIsRefusedBeforeTheRunWithCodeTwo) {
  test::TempDir dir;
  std::ofstream(dir.path() / "bad.json") << R"({"actions": [{"action": "wait", "seconds": 1}, {"action": "drag"}]})";
  auto run = test::RunProcess(INKGUARD_EXE,
                              {"--headless", "--autoplay", (dir.path() / "bad.json").string(), "--data-dir",
                               (dir.path() / "data").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("action 1 (drag): field 'points'"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.db"));
}

}  // namespace
}  // namespace ink
