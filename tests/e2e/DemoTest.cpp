/*
 * Launches the built game on autoplay scripts and judges it from outside, by exit code, printed
 * output, report and screenshots. The first test goes through GameRun, which expects exit code 0;
 * the other two call RunProcess directly because they look for codes 2 and 1. Each test works in
 * its own temporary folder, so no saved data carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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
  // Canvas coordinates are halved in the screenshot: the drag's midpoint (250, 1030) is read at
  // pixel (125, 515). Channels run from 0 to 1, so a sum under 0.6 is close to black, and one over
  // 2.6 close to white.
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
  // Actions are counted from 0, so the drag, second in the list, is action 1.
  EXPECT_NE(run.output.find("action 1 (drag): field 'points'"), std::string::npos) << run.output;
  // The missing store shows that the refusal came before any saved data was created.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.db"));
}

// A frame or a report that cannot be written (a full disk, a folder that cannot exist) fails the
// run with code 1 and a line naming it; nothing passes for saved and no empty file is left.
TEST(DemoTest, FramesAndReportsThatCannotBeWrittenFailTheRunWithCodeOne) {
  test::TempDir dir;
  std::ofstream(dir.path() / "plain") << "a file, not a folder";
  std::ofstream(dir.path() / "shots.json") << R"({"actions": [{"action": "wait", "seconds": 0.05},
      {"action": "screenshot", "file": "/dev/full"}, {"action": "screenshot", "file": "plain/shot.png"},
      {"action": "quit"}]})";
  // The temporary folder is the working directory, so the relative paths resolve there. /dev/full
  // opens but refuses the bytes, while plain is a file and cannot hold shot.png.
  auto run = test::RunProcess(INKGUARD_EXE,
                              {"--headless", "--demo", "pen", "--autoplay", "shots.json", "--report", "/dev/full",
                               "--data-dir", "data"},
                              dir.path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // One run must print all three lines, so a failed screenshot may not stop the later actions or
  // the report.
  for (const char* line : {"autoplay screenshot: cannot write /dev/full: No space left on device",
                           "autoplay screenshot: cannot write plain/shot.png: Not a directory",
                           "inkguard: the report: cannot write /dev/full: No space left on device"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  }
  EXPECT_EQ(run.output.find("saved the frame"), std::string::npos) << run.output;
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  // Directory iteration has no set order, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"data", "plain", "shots.json"}));
}

}  // namespace
}  // namespace ink
