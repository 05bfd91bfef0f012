// The busiest shipped level played headless for its six seconds: two characters under one long
// arch of ink across a spike pit, three hives of bees swarming at it, and a big stone dropping
// onto the line. Reports how many times faster than real time the play is simulated, in this
// process and through the real executable's headless run of the same line, side by side.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The busiest shipped level, and the line kept as its solution.
constexpr int kBusyLevel = 10;
constexpr const char* kBusyLine = "../tests/e2e/levels/level_10.json";
constexpr uint64_t kSeed = 7;

// The kept line in process, through the shared level runner as the tests and leveltool play it:
// only the play after the line is timed, not loading the level or drawing.
void BM_BusyLevelSixSecondsOfPlay(benchmark::State& state) {
  LevelRun::PrepareProcess();
  std::string error;
  auto line = KeptScript::Read(AssetPaths::root() / kBusyLine, error);
  if (!line) {
    state.SkipWithError(error.c_str());
    return;
  }
  double wall = 0.0, simulated = 0.0;
  int wins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      LevelRun run({kBusyLevel, GameMode::NORMAL, {}}, kSeed, false);
      run.DrawLine(line->points, line->unitsPerSecond);
      state.ResumeTiming();
      auto begin = std::chrono::steady_clock::now();
      LevelRun::Outcome outcome = run.Finish();
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      state.PauseTiming();
      simulated += outcome.seconds;
      wins += outcome.won ? 1 : 0;
    }
    state.ResumeTiming();
  }
  auto plays = static_cast<double>(state.iterations());
  state.counters["simulated_per_wall"] = simulated / wall;
  state.counters["ms_per_frame"] = wall * 1000.0 / (simulated / kFrame);
  state.counters["won"] = static_cast<double>(wins) / plays;
}
BENCHMARK(BM_BusyLevelSixSecondsOfPlay)->Unit(benchmark::kMillisecond);

// The kept line's whole script through `inkguard --headless` by a player who has reached level
// 10: loading, home and its PLAY, the drawn line, play and the win, as the end-to-end test plays
// it but without its screenshot, which only the test reads. simulated_per_wall counts the
// frames' own time from the report (beyond start-up); whole_run_per_wall the process from start
// to exit.
void BM_BusyLevelThroughTheExecutable(benchmark::State& state) {
  test::TempDir dir;
  const std::vector<std::string> options = {"--headless", "--data-dir", "data", "--ads", "nofill"};
  nlohmann::json script;
  std::ifstream(AssetPaths::root() / kBusyLine) >> script;
  auto& actions = script["actions"];
  for (auto it = actions.begin(); it != actions.end();) {
    it = (*it)["action"] == "screenshot" ? actions.erase(it) : it + 1;
  }
  // A returning player opens on home; PLAY plays the reached level.
  actions.insert(actions.begin() + 1, nlohmann::json::object({{"action", "press"}, {"name", "PlayButton"}}));
  actions.insert(actions.begin() + 2, nlohmann::json::object({{"action", "wait"}, {"seconds", 1}}));
  std::ofstream(dir.path() / "play.json") << script.dump();
  double frameWall = 0.0, processWall = 0.0, simulated = 0.0;
  auto with = [&options](std::vector<std::string> more) {
    more.insert(more.begin(), options.begin(), options.end());
    return more;
  };
  int wins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir.path() / "data");
    test::RunProcess(INKGUARD_EXE, with({"--frames", "2"}), dir.path());
    PlayerPrefs::Open(dir.path() / "data");
    PlayerPrefs::SetInt("LEVEL", 10);
    PlayerPrefs::SetInt("F", 1);  // a player who has been this far has launched the game before
    PlayerPrefs::Close();
    state.ResumeTiming();
    auto begin = std::chrono::steady_clock::now();
    auto run = test::RunProcess(INKGUARD_EXE, with({"--autoplay", "play.json", "--report", "r.json"}), dir.path());
    processWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    nlohmann::json report = nlohmann::json::parse(std::ifstream(dir.path() / "r.json"), nullptr, false);
    if (run.exitCode != 0 || !report.contains("frameTimes")) {
      state.SkipWithError("the headless run failed or wrote no frame times");
      return;
    }
    wins += report["prefs"].value("LEVEL_STAR_10", 0) >= 1;
    int frames = report["frames"].get<int>();
    simulated += frames * kFrame;
    frameWall += frames * report["frameTimes"]["frame"]["mean"].get<double>() / 1000.0;
  }
  state.counters["simulated_per_wall"] = simulated / frameWall;
  state.counters["whole_run_per_wall"] = simulated / processWall;
  state.counters["ms_per_frame"] = frameWall * 1000.0 / (simulated / kFrame);
  state.counters["won"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusyLevelThroughTheExecutable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
