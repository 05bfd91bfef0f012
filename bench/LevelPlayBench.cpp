// The busiest shipped level played headless for its six seconds: two characters under one long
// arch of ink across a spike pit, three hives of bees swarming at it, and a big stone dropping
// onto the line. Reports how many times faster than real time the play is simulated.
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AutomationScript.h"
#include "game/drawing/Drawer.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"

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

}  // namespace
}  // namespace ink
