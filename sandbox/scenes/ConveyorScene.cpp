// Conveyor belts: once play starts the upper belt carries a crate right and drops it on the
// lower belt, which runs left and carries it on along the floor.
#include "engine/core/GameObject.h"
#include "game/level_objects/BangTruyenObject.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void Belt(ActorLevel& level, Vector2 at, Direction direction) {
  level.Spawn("Templates/Conveyor", at, [direction](GameObject& o) {
    if (auto* belt = o.GetComponent<BangTruyenObject>()) belt->direction = direction;
  });
}

void BuildConveyor(SandboxStage& stage) {
  stage.Floor();
  float floor = SandboxStage::FLOOR_TOP;
  ActorLevel level(stage);
  stage.Ground({-4.6f, 0.0f}, {0.6f, 0.4f});
  Belt(level, {-1.6f, 0.65f}, Direction::RIGHT);
  level.Spawn("Templates/Crate", {-3.0f, 1.38f});
  Belt(level, {1.6f, floor + 0.25f}, Direction::LEFT);
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("conveyor",
                  "conveyor belts carry a crate right along a ledge, then left along the floor",
                  BuildConveyor)

}  // namespace ink
