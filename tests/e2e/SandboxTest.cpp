/*
 * Runs the sandbox program headless and reads its behaviour from the exit code, the printed lines
 * and a JSON report. The scene names come from the program's own list, so a scene added there is
 * covered by the start-and-stop test without a change here. Scripts are written into a temporary
 * folder that is also the working directory of the run, which lets the command lines name them
 * without a path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// The name is the text up to the first space; a line without a space is taken whole, as find then
// gives npos. A failed run is recorded but does not stop the caller, which goes on with whatever
// names were printed.
std::vector<std::string> SceneNames() {
  auto run = test::RunProcess(SANDBOX_EXE, {"--list"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> names;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) names.push_back(line.substr(0, line.find(' ')));
  }
  return names;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SandboxTest, ListsItsScenesAndRefusesAnUnknownOne) {
  std::vector<std::string> names = SceneNames();
  for (const char* name : {"stone", "crackable", "hinge", "pendulum", "rotate", "spikes", "poison", "bounds"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  auto run = test::RunProcess(SANDBOX_EXE, {"--headless", "--scene", "nosuch"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("no scene named 'nosuch'"), std::string::npos) << run.output;
}

TEST(SandboxTest, EverySceneStartsAndEndsPlayWithoutAWarning) {
  test::TempDir dir;
  std::ofstream(dir.path() / "play.json") << R"({"actions": [
    {"action": "wait", "seconds": 0.3}, {"action": "press", "name": "PlayButton"},
    {"action": "wait", "seconds": 1.2}, {"action": "press", "name": "PlayButton"},
    {"action": "wait", "seconds": 0.2}, {"action": "quit"}]})";
  for (const std::string& name : SceneNames()) {
    auto run = test::RunProcess(SANDBOX_EXE,
                                {"--headless", "--scene", name, "--autoplay", "play.json", "--report", "out.json",
                                 "--data-dir", (dir.path() / "data").string()},
                                dir.path());
    // Stops the whole test, because out.json is one file reused by each scene, and after a failed
    // run it could still hold the report of the scene before.
    ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.output;
    std::ifstream in(dir.path() / "out.json");
    nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report["warnings"], nlohmann::json::array()) << name;
    EXPECT_EQ(report["errors"], nlohmann::json::array()) << name;
    EXPECT_NE(run.output.find("play starts"), std::string::npos) << name;
    EXPECT_NE(run.output.find("play ends"), std::string::npos) << name;
  }
}

TEST(SandboxTest, ThePlayButtonStartsStopsAndThenBuildsTheSceneAgain) {
  test::TempDir dir;
  std::ofstream(dir.path() / "again.json") << R"({"actions": [
    {"action": "wait", "seconds": 0.3}, {"action": "press", "name": "PlayButton"},
    {"action": "wait", "seconds": 0.5}, {"action": "press", "name": "PlayButton"},
    {"action": "wait", "seconds": 0.3}, {"action": "press", "name": "PlayButton"},
    {"action": "wait", "seconds": 0.3}, {"action": "quit"}]})";
  auto run = test::RunProcess(SANDBOX_EXE,
                              {"--headless", "--scene", "stone", "--autoplay", "again.json", "--data-dir",
                               (dir.path() / "data").string()},
                              dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // One count comes from the first build and one from the third press, which builds the scene
  // again but does not start it, so the play lines below appear once each.
  EXPECT_EQ(Count(run.output, "5 level objects wait for play"), 2u) << run.output;
  EXPECT_EQ(Count(run.output, "play starts"), 1u);
  EXPECT_EQ(Count(run.output, "play ends"), 1u);
}

TEST(SandboxTest, ALineDrawnAgainstACrackableBlockBreaksItAndStartsPlay) {
  test::TempDir dir;
  // A stroke down the right side of the lower block; released, it falls along the block.
  std::ofstream(dir.path() / "line.json") << R"({"actions": [
    {"action": "wait", "seconds": 0.3},
    {"action": "drag", "points": [[398, 1040], [402, 1200], [420, 1330]], "seconds": 0.5, "space": "canvas"},
    {"action": "wait", "seconds": 1.5}, {"action": "quit"}]})";
  auto run = test::RunProcess(SANDBOX_EXE,
                              {"--headless", "--scene", "crackable", "--autoplay", "line.json", "--data-dir",
                               (dir.path() / "data").string()},
                              dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The script presses no button, so it is the finished line that starts play.
  EXPECT_NE(run.output.find("play starts"), std::string::npos) << run.output;
  EXPECT_EQ(Count(run.output, "Broken Wood"), 2u) << "the stone breaks one block, the line the other\n" << run.output;
}

}  // namespace
}  // namespace ink
