// Fans blow once play starts: one standing on the floor holds a crate up in its stream, one on
// its side blows a stone along the floor.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildFan(SandboxStage& stage) {
  stage.Floor();
  float floor = SandboxStage::FLOOR_TOP;
  ActorLevel level(stage);
  level.Spawn("Templates/Fan", {2.4f, floor + 0.7f});
  level.Spawn("Templates/Crate", {2.4f, floor + 3.0f});
  level.Spawn("Templates/Fan", {-3.8f, floor + 8.1f}, [](GameObject& o) { o.transform().SetLocalRotation(-90.0f); });
  stage.Ground({-4.6f, floor + 6.8f}, {0.8f, floor + 7.2f});
  level.Spawn("Templates/Stone", {-1.8f, floor + 7.66f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("fan",
                  "fans blow: one holds a crate up in its stream, one on its side blows a stone along a shelf",
                  BuildFan)

}  // namespace ink
