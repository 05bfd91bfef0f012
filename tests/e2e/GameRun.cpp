/*
 * Prepares a temporary data folder, runs the game as a child process beside it, and loads the JSON
 * report for the tests to query. The setters write saved data or settings files, so they come
 * before the Run or Play they are meant to shape. Play adds the script to the options and hands
 * over to Run, which fills report_; Event and Count search that, while Shot reads images from the
 * run's folder.
 */
#include "tests/e2e/GameRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Process.h"

namespace ink::test {

void GameRun::ReachLevel(int level) {
  auto install = RunProcess(INKGUARD_EXE, {"--headless", "--frames", "2", "--data-dir", dataDir().string()}, dir_.path());
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_EQ(install.exitCode, 0) << install.output;
  PlayerPrefs::Open(dataDir());
  PlayerPrefs::SetInt("LEVEL", level);
  PlayerPrefs::SetInt("F", 1);  // a player who has been this far has launched the game before
  PlayerPrefs::Close();
}

void GameRun::SetPref(const std::string& key, int value) {
  PlayerPrefs::Open(dataDir());
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Close();
}

// A string literal picks this overload, since it converts to std::string but not to int.
void GameRun::SetPref(const std::string& key, const std::string& value) {
  PlayerPrefs::Open(dataDir());
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Close();
}

void GameRun::SetAds(const std::string& json) {
  // The folder may not exist yet when no run has come before.
  std::filesystem::create_directories(dataDir());
  std::ofstream(dataDir() / "ads.json") << json;
}

void GameRun::SetRemote(const std::string& json) {
  std::filesystem::create_directories(dataDir());
  std::ofstream(dataDir() / "remote_config.json") << json;
}

void GameRun::SetPrefs(const std::vector<std::pair<std::string, int>>& values) {
  PlayerPrefs::Open(dataDir());
  for (const auto& [key, value] : values) PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Close();
}

void GameRun::Play(const std::string& script, const std::vector<std::string>& options) {
  std::vector<std::string> args = {"--autoplay", (SourceDir() / "tests" / "e2e" / script).string()};
  args.insert(args.end(), options.begin(), options.end());
  Run(args);
}

void GameRun::Run(const std::vector<std::string>& options) {
  std::vector<std::string> args = {"--headless", "--data-dir", dataDir().string(), "--report", "r.json"};
  args.insert(args.end(), options.begin(), options.end());
  auto run = RunProcess(INKGUARD_EXE, args, dir_.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dir_.path() / "r.json");
  // With exceptions off, a missing or malformed report gives a discarded value, which the ASSERT
  // below turns into a failure showing the game's output.
  report_ = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(report_.is_discarded()) << "no report: " << run.output;
}

// The pointer leads into report_, so the next Run invalidates it.
const nlohmann::json* GameRun::Event(const std::string& name) const {
  const auto& events = report_["events"];
  auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e["name"] == name; });
  return it == events.end() ? nullptr : &*it;
}

Image GameRun::Shot(const std::string& file) const {
  std::string error;
  Image shot = Image::Load(dir_.path() / file, error);
  // A mismatch prints the load error but still returns the image.
  EXPECT_EQ(shot.width(), 540) << file << ": " << error;
  return shot;
}

int GameRun::Count(const std::string& name) const {
  const auto& events = report_["events"];
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e["name"] == name; }));
}

bool GameRun::NearWithin(Color c, int r, int g, int b, int tolerance) {
  auto close = [tolerance](float v, int byte) {
    // Adding 0.5 rounds to the nearest byte: 0.2 becomes 51, which is within 14 of 40. The limit
    // itself passes, and alpha is not compared.
    return std::abs(static_cast<int>(v * 255.0f + 0.5f) - byte) <= tolerance;
  };
  return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

}  // namespace ink::test
