#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace ink {

// The scenes that are loaded now, and the frame that steps them all. Phases run across every
// scene before the next phase begins, so a game scene and the scene that loaded it see one frame.
class SceneManager {
 public:
  // A new, empty scene, stepped after those already loaded.
  static Scene& CreateScene(std::string name);
  // Unloads the scene at the end of the current frame (at once outside a frame).
  static void UnloadScene(Scene& scene);
  // Unloads every scene at once; for shutdown and tests, never from inside a frame.
  static void UnloadAll();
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

  // Runs one whole frame that took `unscaledDelta` seconds of real time: starts, physics steps,
  // updates, routines, late updates, drawing, end-of-frame waits and destruction.
  static void Frame(float unscaledDelta);
  static bool inFrame();
};

}  // namespace ink
