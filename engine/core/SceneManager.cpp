/*
 * Keeps the loaded scenes in one shared list and steps them phase by phase, each phase crossing
 * every scene before the next begins. Load requests wait in a queue until ProcessLoads, which runs
 * before and after the phases, builds a scene asleep, removes the scenes it replaces and wakes it.
 * Unloading asked for during a frame is queued too, so the list never loses a scene while the
 * phases walk it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ink {

namespace {

struct Registered {
  std::string name;
  SceneManager::SceneBuilder build;
};

// The scenes vector owns; persistent, active and unloadQueue only point into it, and Unload clears
// the first two when their scene goes.
struct SceneList {
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Scene*> unloadQueue;
  std::map<int, Registered> registry;
  std::vector<std::shared_ptr<AsyncOperation>> loads;
  std::vector<std::unique_ptr<SceneSystem>> globals;
  Scene* persistent = nullptr;
  Scene* active = nullptr;
  bool inFrame = false;
};

// Built on the first call, so it can be used during the static initialisation of other files.
SceneList& List() {
  static SceneList list;
  return list;
}

void Unload(Scene* scene) {
  auto& scenes = List().scenes;
  // Take it out of the list before it dies: its teardown may look for other scenes' objects.
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
  // A scene queued twice for unloading is no longer found the second time; only its address is
  // compared, so the stale pointer is not followed.
  if (it == scenes.end()) return;
  std::unique_ptr<Scene> doomed = std::move(*it);
  scenes.erase(it);
  if (List().active == scene) List().active = nullptr;
  if (List().persistent == scene) List().persistent = nullptr;
  doomed.reset();
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  List().registry[buildIndex] = {std::move(name), std::move(build)};
}

Scene& SceneManager::persistentScene() {
  if (!List().persistent) List().persistent = &CreateScene("DontDestroyOnLoad");
  return *List().persistent;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  if (!List().registry.contains(buildIndex)) {
    Log::Error("no scene with build index {}", buildIndex);
    // Marked done although nothing loads, so that a caller waiting for the operation does not wait
    // forever.
    op->done_ = true;
    return op;
  }
  List().loads.push_back(op);
  return op;
}

void SceneManager::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

void SceneManager::ProcessLoads() {
  SceneList& list = List();
  // Moved out first: a load requested by a builder or an Awake lands in the fresh list and waits
  // for the next call.
  std::vector<std::shared_ptr<AsyncOperation>> loads = std::move(list.loads);
  list.loads.clear();
  for (auto& op : loads) {
    // An operation held back earlier returns with its scene already staged and must not be built
    // again.
    if (!op->staged_) {
      const Registered& entry = list.registry[op->buildIndex_];
      op->staged_ = std::make_unique<Scene>(entry.name);
      // The batch opens before the builder runs, so everything it creates stays asleep until the
      // reset below.
      op->asleep_.emplace(*op->staged_);
      entry.build(*op->staged_);
    }
    if (!op->allowActivation_) {
      list.loads.push_back(op);
      continue;
    }
    // Collected first because Unload erases from the list being walked. If two loads are ready in
    // one pass, the second replaces the scene the first has just activated.
    std::vector<Scene*> replaced;
    for (auto& scene : list.scenes) {
      if (scene.get() != list.persistent) replaced.push_back(scene.get());
    }
    for (Scene* old : replaced) Unload(old);
    list.scenes.push_back(std::move(op->staged_));
    Scene& fresh = *list.scenes.back();
    // Listed and active before it wakes, so that an Awake searching the loaded scenes finds its
    // own scene's objects.
    list.active = &fresh;
    op->asleep_.reset();  // wakes the new scene's objects
    op->done_ = true;
  }
}

void SceneManager::Reset() {
  UnloadAll();
  List().registry.clear();
  // After the scenes: their teardown may still use a global system (a tween killed, a press).
  List().globals.clear();
}

Scene& SceneManager::CreateScene(std::string name) {
  List().scenes.push_back(std::make_unique<Scene>(std::move(name)));
  // The reference survives later growth of the vector, which moves the owning pointers and not the
  // scenes.
  return *List().scenes.back();
}

void SceneManager::UnloadScene(Scene& scene) {
  // During a frame the caller may be running inside a callback of this very scene, so it has to
  // outlive the current phases.
  if (List().inFrame) {
    List().unloadQueue.push_back(&scene);
  } else {
    Unload(&scene);
  }
}

void SceneManager::UnloadAll() {
  // Pending loads are dropped as well, or the next frame would bring a scene back.
  List().loads.clear();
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

void SceneManager::AddGlobalSystem(std::unique_ptr<SceneSystem> system) { List().globals.push_back(std::move(system)); }

const std::vector<std::unique_ptr<SceneSystem>>& SceneManager::globalSystems() { return List().globals; }

void SceneManager::Frame(float unscaledDelta) {
  SceneList& list = List();
  ProcessLoads();  // scenes asked for between frames
  list.inFrame = true;
  Time::BeginFrame(unscaledDelta);
  // Scenes created during the frame join in at the next phase; index loops keep that safe.
  auto each = [&](auto&& step) {
    for (size_t i = 0; i < list.scenes.size(); ++i) step(*list.scenes[i]);
  };
  auto globals = [&](void (SceneSystem::*hook)()) {
    for (size_t i = 0; i < list.globals.size(); ++i) (list.globals[i].get()->*hook)();
  };
  // Comes before physics, so new behaviours can start ahead of their first FixedUpdate, and also
  // when no physics step is due.
  each([](Scene& s) { s.RunStarts(); });
  {
    FrameTimes::Probe physics(FramePart::Physics);
    // May run no step or several in one frame; each step finishes in all scenes and global systems
    // before the next begins.
    while (Time::FixedStepDue()) {
      Time::BeginFixedStep();
      each([](Scene& s) { s.StepFixed(); });
      globals(&SceneSystem::FixedStep);
      Time::EndFixedStep();
    }
  }
  each([](Scene& s) { s.StepUpdate(); });
  globals(&SceneSystem::AfterUpdate);
  each([](Scene& s) { s.StepRoutines(); });
  globals(&SceneSystem::AfterRoutines);
  each([](Scene& s) { s.StepLateUpdate(); });
  each([](Scene& s) { s.StepRender(); });
  globals(&SceneSystem::Render);
  each([](Scene& s) { s.StepEndOfFrame(); });
  // Cleared before the unloading below, so that UnloadScene called from a teardown acts at once
  // instead of queueing until the next frame.
  list.inFrame = false;
  std::vector<Scene*> unload = std::move(list.unloadQueue);
  list.unloadQueue.clear();
  for (Scene* s : unload) Unload(s);
  // Runs after the unloads, so a scene activated here is first stepped in the next frame.
  ProcessLoads();
}

}  // namespace ink
