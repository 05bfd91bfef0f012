#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace ink {

class GameObject;
class LevelManager;
class SandboxStage;

// What the characters and bees need on a sandbox stage, as the game scene has it: the bees' graph
// (the game's obstacle layers and clearance), the bee pool, the buzz, the session controller and a
// level root that gathers the characters and hives spawned through it. The first line drawn, or
// PLAY, starts the level as lifting the finger does in the game; STOP ends it as the game's end
// does (characters and bees rest where they are).
class ActorLevel {
 public:
  explicit ActorLevel(SandboxStage& stage);

  // A shipped template at `at` (world units) in the level; null, with the reason logged, when it
  // cannot be made.
  GameObject* Spawn(std::string_view path, Vector2 at, const std::function<void(GameObject&)>& tweak = {});
  // A hive of `bees` at `at`; a negative `facing` mirrors it, so its bees leave to the left.
  GameObject* Hive(Vector2 at, int bees, float facing = 1.0f);
  // Gathers the level's parts; call once everything is spawned.
  void Ready();

 private:
  SandboxStage& stage_;
  Ref<LevelManager> level_;
};

}  // namespace ink
