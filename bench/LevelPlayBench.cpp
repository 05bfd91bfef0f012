// A busy level played headless for its six seconds: three characters under one long arch of ink,
// three hives of bees swarming at it, spikes, a stone and crates falling onto the line. Reports
// how many times faster than real time the play is simulated.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/drawing/Drawer.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/session/GameLayers.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"

namespace ink {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayFrames = 360;  // the six seconds of the clock

constexpr const char* kBusyLevel = R"({
  "name": "Busy level", "components": [{"type": "LevelManager"}],
  "children": [
    {"name": "Ground", "tag": "Map", "layer": "Map", "position": [0, -7],
     "components": [{"type": "GroundShape", "points": [[-6, -3], [6, -3], [6, 1], [-6, 1]]},
                    {"type": "PolygonCollider2D"}]},
    {"template": "Templates/Bounds"},
    {"template": "Templates/Wumble", "position": [-1.3, -5.4]},
    {"template": "Templates/Wumble", "position": [0, -5.4]},
    {"template": "Templates/Wumble", "position": [1.3, -5.4]},
    {"template": "Templates/Spikes", "position": [-4, -6]},
    {"template": "Templates/Spikes", "position": [4, -6]},
    {"template": "Templates/Stone", "position": [-0.5, 1]},
    {"template": "Templates/Crate", "position": [1.5, 2]},
    {"template": "Templates/Crate", "position": [-2, 3]},
    {"template": "Templates/Hive", "position": [-3.5, 6],
     "components": [{"type": "EnemiesSpawn", "numberOfEnemies": 5}]},
    {"template": "Templates/Hive", "position": [3.5, 5], "scale": [-1, 1],
     "components": [{"type": "EnemiesSpawn", "numberOfEnemies": 5}]},
    {"template": "Templates/Hive", "position": [0, 7.5], "components": [{"type": "EnemiesSpawn", "numberOfEnemies": 4}]}
  ]})";

// The shield over the three characters, its feet just above the ground.
const std::vector<Vector2> kArch = {{-2.7f, -5.85f}, {-2.4f, -3.6f}, {-1.2f, -2.6f}, {1.2f, -2.6f},
                                    {2.4f, -3.6f},   {2.7f, -5.85f}};

// The game scene with the busy level in designers' mode, as `inkguard --level` plays it.
class BusyGame {
 public:
  BusyGame() {
    file_ = std::filesystem::temp_directory_path() / "inkguard-bench-busy-level.json";
    std::ofstream(file_) << kBusyLevel;
    SceneManager::UnloadAll();
    Time::Reset();
    Random::InitState(7);
    GameLayers::Register();
    ClipLibrary::Shared().LoadFolder(AssetPaths::Resolve("sounds"));
    SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
    Scene& scene = SceneManager::CreateScene("Game");
    GameSceneLayout::Build(scene, {.levelFile = file_});
    game_ = scene.FindObjectOfType<GameManager>();
    drawer_ = scene.FindObjectOfType<Drawer>();
    Frames(3);  // the level is loaded
  }
  ~BusyGame() {
    SceneManager::UnloadAll();
    std::filesystem::remove(file_);
  }

  // A fresh attempt with the arch drawn: play has started.
  void DrawArch() {
    game_->Replay();
    Frames(3);
    drawer_->StartDraw(kArch.front());
    for (size_t i = 1; i < kArch.size(); ++i) {
      int steps = static_cast<int>(Vector2::Distance(kArch[i - 1], kArch[i]) / 0.1f) + 1;
      for (int s = 1; s <= steps; ++s) {
        drawer_->Drawing(Vector2::Lerp(kArch[i - 1], kArch[i], static_cast<float>(s) / static_cast<float>(steps)));
      }
    }
    drawer_->EndDraw();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) SceneManager::Frame(kFrame);
  }
  bool won() const { return game_->isFinishGame; }

 private:
  std::filesystem::path file_;
  GameManager* game_ = nullptr;
  Drawer* drawer_ = nullptr;
};

void BM_BusyLevelSixSecondsOfPlay(benchmark::State& state) {
  BusyGame game;
  double wall = 0.0;
  int wins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.DrawArch();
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
