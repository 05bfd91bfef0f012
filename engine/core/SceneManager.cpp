#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ink {

namespace {

struct SceneList {
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Scene*> unloadQueue;
  Scene* active = nullptr;
  bool inFrame = false;
};

SceneList& List() {
  static SceneList list;
  return list;
}

void Unload(Scene* scene) {
  auto& scenes = List().scenes;
  // Take it out of the list before it dies: its teardown may look for other scenes' objects.
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == scenes.end()) return;
  std::unique_ptr<Scene> doomed = std::move(*it);
  scenes.erase(it);
  if (List().active == scene) List().active = nullptr;
  doomed.reset();
}

}  // namespace

Scene& SceneManager::CreateScene(std::string name) {
  List().scenes.push_back(std::make_unique<Scene>(std::move(name)));
  return *List().scenes.back();
}

void SceneManager::UnloadScene(Scene& scene) {
  if (List().inFrame) {
    List().unloadQueue.push_back(&scene);
  } else {
    Unload(&scene);
  }
}

void SceneManager::UnloadAll() {
  auto& scenes = List().scenes;
  while (!scenes.empty()) Unload(scenes.back().get());
  List().unloadQueue.clear();
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::loadedScenes() { return List().scenes; }

Scene* SceneManager::activeScene() {
  auto& scenes = List().scenes;
  if (List().active) return List().active;
  return scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::SetActiveScene(Scene& scene) { List().active = &scene; }

bool SceneManager::inFrame() { return List().inFrame; }

void SceneManager::Frame(float unscaledDelta) {
  SceneList& list = List();
  list.inFrame = true;
  Time::BeginFrame(unscaledDelta);
  // Scenes created during the frame join in at the next phase; index loops keep that safe.
  auto each = [&](auto&& step) {
    for (size_t i = 0; i < list.scenes.size(); ++i) step(*list.scenes[i]);
  };
  each([](Scene& s) { s.RunStarts(); });
  while (Time::FixedStepDue()) {
    Time::BeginFixedStep();
    each([](Scene& s) { s.StepFixed(); });
    Time::EndFixedStep();
  }
  each([](Scene& s) { s.StepUpdate(); });
  each([](Scene& s) { s.StepRender(); });
  each([](Scene& s) { s.StepEndOfFrame(); });
  list.inFrame = false;
  std::vector<Scene*> unload = std::move(list.unloadQueue);
  list.unloadQueue.clear();
  for (Scene* s : unload) Unload(s);
}

}  // namespace ink
