#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level_objects/LevelBackdrop.h"

namespace ink {
namespace {

const char* const kSprites[] = {"star", "coin", "hive", "bomb", "spike_strip"};

// A busy level's worth of drawing: 300 sprites, 30 strokes of 200 points and 200 particles in
// flight.
void BuildBusyScene(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.CreateGameObject("Camera").AddComponent<Camera>();
  for (int i = 0; i < 300; ++i) {
    GameObject& o = scene.CreateGameObject("Sprite");
    o.transform().SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
    o.transform().SetRotation(Random::Range(0.0f, 360.0f));
    o.AddComponent<SpriteRenderer>().SetSprite(kSprites[i % 5]);
  }
  for (int s = 0; s < 30; ++s) {
    auto& line = scene.CreateGameObject("Stroke").AddComponent<LineRenderer>();
    line.SetStartWidth(0.3f);
    line.SetPositionCount(200);
    Vector2 at{Random::Range(-4.0f, 4.0f), Random::Range(-8.0f, 8.0f)};
    float heading = Random::Range(0.0f, 6.28f);
    for (int i = 0; i < 200; ++i) {
      heading += Random::Range(-0.4f, 0.4f);
      at += Vector2(std::cos(heading), std::sin(heading)) * 0.1f;
      line.SetPosition(i, at);
    }
  }
  for (int e = 0; e < 4; ++e) {
    GameObject& o = scene.CreateGameObject("Effect");
    o.transform().SetPosition({-3.0f + 2.0f * e, 0.0f});
    auto& p = o.AddComponent<ParticleSystem>();
    p.loop = true;
    p.playOnAwake = false;
    p.startLifetime = {100.0f, 100.0f};
    p.startSpeed = {0.0f, 0.5f};
    p.startSize = {0.1f, 0.3f};
    p.endColor = Color::white();
    p.Play();
    p.Emit(50);
  }
}

// The busy scene on a fresh clock and random source, so every run draws the same frame; over a
// level backdrop template when one is named.
Scene& BusyScene(const char* backdrop = nullptr) {
  SceneManager::UnloadAll();
  Time::Reset();
  Random::InitState(7);
  Scene& scene = SceneManager::CreateScene("bench");
  BuildBusyScene(scene);
  if (backdrop) {
    LoadError error;
    GameObject* o = PrefabLoader::Instantiate(backdrop, scene, {}, error);
    if (!o || !o->GetComponent<LevelBackdrop>()) Log::Error("no backdrop: {}", error.ToString());
  }
  return scene;
}

// The whole frame (update, building the triangles, drawing them on the drawing threads) at a
// width x height target (wall time).
void SoftwareFrame(benchmark::State& state, const char* backdrop) {
  auto renderer = Renderer::CreateOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Renderer::SetCurrent(renderer.get());
  Scene& scene = BusyScene(backdrop);
  for (int i = 0; i < 3; ++i) {  // warm-up: buffers reach their steady size
    renderer->BeginFrame();
    SceneManager::Frame(1.0f / 60.0f);
  }
  for (auto _ : state) {
    renderer->BeginFrame();
    SceneManager::Frame(1.0f / 60.0f);
  }
  const DrawList& list = scene.GetSystem<RenderSystem>()->lastFrame();
  state.counters["triangles"] = static_cast<double>(list.indices().size() / 3);
  SceneManager::UnloadAll();
  Renderer::SetCurrent(nullptr);
}
void BM_SoftwareFrame(benchmark::State& state) { SoftwareFrame(state, nullptr); }
BENCHMARK(BM_SoftwareFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same over the busiest backdrops: a level's scenery is drawn behind everything.
void BM_SoftwareFrameOverNight(benchmark::State& state) { SoftwareFrame(state, "Backdrops/Night"); }
BENCHMARK(BM_SoftwareFrameOverNight)->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_SoftwareFrameOverMeadow(benchmark::State& state) { SoftwareFrame(state, "Backdrops/Meadow"); }
BENCHMARK(BM_SoftwareFrameOverMeadow)->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the frame's triangles alone, for a width x height target, on frames after the first
// (the particles move between them, the rest stands still).
void BM_TessellateOnly(benchmark::State& state) {
  Renderer::SetCurrent(nullptr);
  Screen::SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Scene& scene = BusyScene();
  SceneManager::Frame(1.0f / 60.0f);
  RenderSystem* rs = scene.GetSystem<RenderSystem>();
  rs->BuildFrame();
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::Frame(1.0f / 60.0f);
    state.ResumeTiming();
    rs->BuildFrame();
  }
  SceneManager::UnloadAll();
}
BENCHMARK(BM_TessellateOnly)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Rasterising the same triangles alone, on the drawing threads (wall time).
void BM_RasterOnly(benchmark::State& state) {
  auto renderer = Renderer::CreateOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Renderer::SetCurrent(nullptr);
  // The triangles are built for the target's size, as a frame would build them.
  Screen::SetSize(renderer->width(), renderer->height());
  Scene& scene = BusyScene();
  SceneManager::Frame(1.0f / 60.0f);
  RenderSystem* rs = scene.GetSystem<RenderSystem>();
  rs->BuildFrame();
  for (auto _ : state) renderer->Submit(rs->lastFrame());
  SceneManager::UnloadAll();
}
BENCHMARK(BM_RasterOnly)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ink
