#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace ink {

// The scenes that are loaded now, and the frame that steps them all. Phases run across every
// scene before the next phase begins, so a game scene and the scene that loaded it see one frame.
class SceneManager {
 public:
  // A new, empty scene, stepped after those already loaded.
  static Scene& CreateScene(std::string name);

  // The game's scenes by build index, each made by a function that assembles its objects.
  using SceneBuilder = std::function<void(Scene&)>;
  static void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  // Replaces every loaded scene but the persistent one with the registered scene, at the end of
  // this frame (before the next one when asked between frames). Unknown indices are refused with
  // an error.
  static void LoadScene(int buildIndex);
  // The same, built at the end of this frame and activated once the operation allows it.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // A scene that loads never replace, for objects that live for the whole run.
  static Scene& persistentScene();
  // Unloads the scene at the end of the current frame (at once outside a frame).
  static void UnloadScene(Scene& scene);
  // Unloads every scene at once; for shutdown and tests, never from inside a frame.
  static void UnloadAll();
  // Unloads every scene, then forgets the registered scenes and the global systems (a new run).
  static void Reset();
  static const std::vector<std::unique_ptr<Scene>>& loadedScenes();
  // The scene whose world the static queries (physics, path-finding) look at: the one set last,
  // else the first loaded one, or null.
  static Scene* activeScene();
  static void SetActiveScene(Scene& scene);

  // The first component of type T in any loaded scene, in load order.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& scene : loadedScenes()) {
      if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  // A system that serves every scene (tweens, the ad overlay): stepped once per frame, after the
  // scenes' own systems in each phase, for the whole run.
  static void AddGlobalSystem(std::unique_ptr<SceneSystem> system);
  template <class T>
  static T* GetGlobalSystem() {
    for (const auto& s : globalSystems()) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }
  static const std::vector<std::unique_ptr<SceneSystem>>& globalSystems();

  // Runs one whole frame that took `unscaledDelta` seconds of real time: starts, physics steps,
  // updates, routines, late updates, drawing, end-of-frame waits and destruction.
  static void Frame(float unscaledDelta);
  static bool inFrame();

 private:
  // Builds the scenes asked for and activates those allowed to; between frames only.
  static void ProcessLoads();
};

}  // namespace ink
