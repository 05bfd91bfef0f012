#pragma once

#include "game/scenes/SceneOptions.h"

namespace ink {

class Scene;

// The game's scenes: the loading scene (build index 0), the game scene (1), and the services
// that live for the whole run in the persistent scene. This is where the objects of each scene
// are made and wired, as a scene editor would.
class GameScenes {
 public:
  static constexpr int kLoading = 0;
  static constexpr int kGame = 1;

  // Registers the two scenes and builds the persistent services; then LoadScene(kLoading) starts.
  static void Register(const SceneOptions& options);
  static void BuildServices(Scene& scene);
};

}  // namespace ink
