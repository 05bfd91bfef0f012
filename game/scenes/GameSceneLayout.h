#pragma once

#include "game/scenes/SceneOptions.h"

namespace ink {

class Scene;

// The game scene: the camera fitted to the screen, the bees' graph, the managers, the pools, the
// sound channels and every screen, wired as a scene editor would.
class GameSceneLayout {
 public:
  static void Build(Scene& scene, const SceneOptions& options);
};

}  // namespace ink
