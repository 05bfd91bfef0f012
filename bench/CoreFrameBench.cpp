#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WaitFor.h"

namespace ink {
namespace {

// A behaviour with a little per-frame work and a routine that wakes every frame, as a busy level
// object would.
struct Ticker : Behaviour {
  float angle = 0.0f;
  int ticks = 0;
  void Start() override { StartCoroutine(Pulse()); }
  void Update() override { angle += 90.0f * Time::deltaTime(); }
  Routine Pulse() {
    while (true) {
      co_await NextFrame{};
      ++ticks;
    }
  }
};

void BM_FrameOf2000UpdatingObjects(benchmark::State& state) {
  SceneManager::UnloadAll();
  Time::Reset();
  Scene& scene = SceneManager::CreateScene("bench");
  for (int i = 0; i < 2000; ++i) scene.CreateGameObject("o").AddComponent<Ticker>();
  SceneManager::Frame(1.0f / 60.0f);
  for (auto _ : state) SceneManager::Frame(1.0f / 60.0f);
  state.counters["objects"] = 2000;
  SceneManager::UnloadAll();
}
BENCHMARK(BM_FrameOf2000UpdatingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ink
