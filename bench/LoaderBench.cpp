#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/SceneManager.h"

namespace ink {
namespace {

// A level root with `count` children, each named apart or all left unnamed: names are looked up
// to find a template's child to override, which once made named children load in quadratic time.
void BM_LoadChildren(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  bool named = state.range(1) != 0;
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    children.push_back(named ? nlohmann::json{{"name", "Child " + std::to_string(i)}} : nlohmann::json::object());
  }
  nlohmann::json level = {{"name", "Level"}, {"children", children}};
  SceneManager::UnloadAll();
  Scene& scene = SceneManager::CreateScene("bench");
  for (auto _ : state) {
    LoadError error;
    GameObject* root = PrefabLoader::InstantiateJson(level, "bench", scene, {}, error);
    if (!root) state.SkipWithError(error.ToString().c_str());
    state.PauseTiming();
    if (root) scene.Destroy(*root);
    SceneManager::Frame(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["objects"] = count + 1;
  SceneManager::UnloadAll();
}
BENCHMARK(BM_LoadChildren)
    ->ArgsProduct({{10000, 40000}, {0, 1}})
    ->ArgNames({"children", "named"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
