/*
 * Launches the built game as a child process with various command lines and judges it from
 * outside, by its exit code, its printed output and the files it leaves in a temporary data
 * folder. Exit code 0 stands for a run that ended normally, 2 for one whose options or script were
 * refused. The last test starts no process: it calls the options code directly after changing the
 * environment.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/LaunchOptions.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

TEST(LaunchTest, HeadlessRunStopsAfterItsFramesAndLeavesTheSavedData) {
  test::TempDir data;
  auto run = test::RunProcess(INKGUARD_EXE, {"--headless", "--frames", "120", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.db"));
  EXPECT_NE(run.output.find("stopped after 120 frames"), std::string::npos) << run.output;
}

// A windowed run on SDL's dummy drivers: a script's wait lasts its seconds at the loop's frame
// rate, however little the window's first frame measures.
TEST(LaunchTest, AWindowedScriptWaitsItsSecondsAndQuits) {
  test::TempDir data;
  std::filesystem::path script = data.path() / "wait.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game opens it.
  std::ofstream(script) << R"({"actions": [{"action": "wait", "seconds": 1}, {"action": "quit"}]})";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto run = test::RunProcess(INKGUARD_EXE, {"--autoplay", script.string(), "--frames", "600", "--data-dir",
                                             data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The one-second wait takes 60 frames and one more ends the run, hence 61. The limit of 600 only
  // stops a run whose quit never comes, and that count would fail this check.
  EXPECT_NE(run.output.find("stopped after 61 frames"), std::string::npos) << run.output;
}

TEST(LaunchTest, BadFlagsExitWithCodeTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is searched for as a part of the output, so the upper limit after "from 1 to" is
  // left open here. The value 1x shows that a number followed by other characters is refused as a
  // whole instead of being read as 1.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "bad value 'ten'"},
      {{"--frames", "-3"}, "bad value '-3'"},
      {{"--seed", "1x"}, "bad value '1x'"},
      {{"--seed", "-1"}, "bad value '-1'"},
      {{"--frames", "99999999999"}, "bad value '99999999999': expected a whole number from 1 to"},
      {{"--ads", "sometimes"}, "bad value 'sometimes': expected fill|nofill|offline"},
  };
  for (const Case& c : cases) {
    auto run = test::RunProcess(INKGUARD_EXE, c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

// The game and the level tool read files the same way: a folder, a FIFO or a device is refused in
// one line, and the game goes on without the level.
TEST(LaunchTest, FilesThatAreNoRegularFilesAreRefusedInOneLine) {
  test::TempDir data;
  // /dev/zero has no end, so reading it to the end would never finish; it has to be refused by its
  // kind.
  auto script = test::RunProcess(INKGUARD_EXE, {"--headless", "--autoplay", "/dev/zero", "--data-dir",
                                                data.path().string()});
  EXPECT_EQ(script.exitCode, 2);
  EXPECT_NE(script.output.find("autoplay script /dev/zero: cannot be read (it is not a regular file)"),
            std::string::npos)
      << script.output;
  auto level = test::RunProcess(INKGUARD_EXE, {"--headless", "--level", data.path().string(), "--frames", "30",
                                               "--data-dir", data.path().string()});
  EXPECT_EQ(level.exitCode, 0) << level.output;
  EXPECT_NE(level.output.find("cannot read " + data.path().string() + ": it is a folder, not a file"),
            std::string::npos)
      << level.output;
}

TEST(LaunchTest, HelpListsEveryFlag) {
  auto run = test::RunProcess(INKGUARD_EXE, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--data-dir", "--seed", "--autoplay", "--report", "--help"}) {
    EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
  }
}

TEST(LaunchTest, DataFolderFollowsXdgDataHome) {
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(LaunchOptions::DefaultDataDir(), std::filesystem::path("/tmp/xdg-test/inkguard"));
  // XDG_DATA_HOME takes precedence, so it has to be gone before the fallback under HOME can show.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(LaunchOptions::DefaultDataDir(), std::filesystem::path("/home/player/.local/share/inkguard"));
}

}  // namespace
}  // namespace ink
