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

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AutomationScript.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/drawing/Drawer.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayFrames = 360;  // the six seconds of the clock

// The busiest shipped level, and the line kept as its solution by the end-to-end tests.
constexpr const char* kBusyLevel = "resources/Level/Level 10.json";
constexpr const char* kBusyLine = "../tests/e2e/levels/level_10.json";

std::vector<Vector2> KeptLine() {
  std::string error;
  auto script = AutomationScript::Load(AssetPaths::root() / kBusyLine, false, error);
  if (script) {
    for (const AutomationAction& action : script->actions) {
      if (action.kind == AutomationAction::Kind::Drag) return action.points;
    }
  }
  Log::Error("the busy level's line cannot be read: {}", error.empty() ? "the script has no drag" : error);
  return {};
}

// The game scene with the busy level in designers' mode, as `inkguard --level` plays it.
class BusyGame {
 public:
  BusyGame() {
    line_ = KeptLine();
    SceneManager::UnloadAll();
    Time::Reset();
    Random::InitState(7);
    GameLayers::Register();
    ClipLibrary::Shared().LoadFolder(AssetPaths::Resolve("sounds"));
    SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
    Scene& scene = SceneManager::CreateScene("Game");
    GameSceneLayout::Build(scene, {.levelFile = AssetPaths::Resolve(kBusyLevel)});
    game_ = scene.FindObjectOfType<GameManager>();
    drawer_ = scene.FindObjectOfType<Drawer>();
    Frames(3);  // the level is loaded
  }
  ~BusyGame() { SceneManager::UnloadAll(); }

  // A fresh attempt with the kept line drawn: play has started.
  void DrawKeptLine() {
    game_->Replay();
    Frames(3);
    if (line_.empty()) return;
    drawer_->StartDraw(line_.front());
    for (size_t i = 1; i < line_.size(); ++i) {
      int steps = static_cast<int>(Vector2::Distance(line_[i - 1], line_[i]) / 0.1f) + 1;
      for (int s = 1; s <= steps; ++s) {
        drawer_->Drawing(Vector2::Lerp(line_[i - 1], line_[i], static_cast<float>(s) / static_cast<float>(steps)));
      }
    }
    drawer_->EndDraw();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) SceneManager::Frame(kFrame);
  }
  bool won() const { return game_->isFinishGame; }

 private:
  std::vector<Vector2> line_;
  GameManager* game_ = nullptr;
  Drawer* drawer_ = nullptr;
};

void BM_BusyLevelSixSecondsOfPlay(benchmark::State& state) {
  BusyGame game;
  double wall = 0.0;
  int wins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.DrawKeptLine();
    state.ResumeTiming();
    auto begin = std::chrono::steady_clock::now();
    BusyGame::Frames(kPlayFrames);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    wins += game.won();
  }
  auto plays = static_cast<double>(state.iterations());
  state.counters["simulated_per_wall"] = plays * kPlayFrames * kFrame / wall;
  state.counters["ms_per_frame"] = wall * 1000.0 / (plays * kPlayFrames);
  state.counters["won"] = static_cast<double>(wins) / plays;
}
BENCHMARK(BM_BusyLevelSixSecondsOfPlay)->Unit(benchmark::kMillisecond);

// The kept line's whole script through `inkguard --headless` by a player who has reached level
// 10: loading, the start screen, the drawn line, play and the win, as the end-to-end test plays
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
