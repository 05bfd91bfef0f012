#pragma once

namespace ink {

class Scene;

// The loading scene: the title, the hero waving, and the bar along which the bee chases the
// character while the game scene is made.
class LoadingSceneLayout {
 public:
  static void Build(Scene& scene);
};

}  // namespace ink
