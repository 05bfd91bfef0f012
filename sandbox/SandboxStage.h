#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace ink {

class GameObject;
class Scene;
struct SandboxSceneInfo;

// What every sandbox scene stands on, built when the stage is made: paper and the game's camera
// (half-height 9.6), physics, the sound and smoke services, the screen bounds, the pen, the
// director with its play button, and the scene's name and summary at the top. A scene adds its
// ground and objects through the helpers below.
class SandboxStage {
 public:
  // The top of the usual floor, world units.
  static constexpr float FLOOR_TOP = -6.0f;

  SandboxStage(Scene& scene, const SandboxSceneInfo& info);

  Scene& scene() const { return scene_; }
  // A copy of a shipped template at `at` (world units), turned `degrees`, changed by `tweak`
  // before it wakes (as a level file's overrides are); null, with the reason logged, when it cannot
  // be made.
  GameObject* Spawn(std::string_view path, Vector2 at, float degrees = 0.0f,
                    const std::function<void(GameObject&)>& tweak = {});
  // A block of the game's ground between two corners (world units): earth (under a grassy top,
  // unless asked otherwise) with an ink outline, and a static collider on the Map layer tagged "Map".
  GameObject& Ground(Vector2 min, Vector2 max, bool grass = true);
  // The usual floor across the whole screen, its top at FLOOR_TOP.
  GameObject& Floor();
  // Outlines every collider over the picture: solids in blue, triggers in orange.
  void ShowColliders();

 private:
  void AddServices();
  void AddControls(const SandboxSceneInfo& info);

  Scene& scene_;
};

}  // namespace ink
