// Balloons carry crates on their ropes once play lets the crates go: the left one rises into a
// row of spikes and pops, dropping its crate; the right one climbs to the top of the screen and
// pops there, unless a line stops it.
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

// A crate on the floor at `x` with a balloon tied to its top.
void CarriedCrate(ActorLevel& level, float x) {
  GameObject* crate = level.Spawn("Templates/Crate", {x, SandboxStage::FLOOR_TOP + 0.47f});
  Rigidbody2D* load = crate ? crate->GetComponent<Rigidbody2D>() : nullptr;
  level.Spawn("Templates/Balloon", {x, SandboxStage::FLOOR_TOP + 0.94f + 2.2f}, [load](GameObject& balloon) {
    if (auto* rope = balloon.GetComponent<HingeJoint2D>()) rope->SetConnectedBody(load);
  });
}

void BuildBalloon(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  CarriedCrate(level, -2.2f);
  stage.Ground({-4.2f, 3.4f}, {-0.2f, 4.0f}, false);
  stage.Spawn("Templates/Spikes", {-2.2f, 3.4f}, 180.0f);
  CarriedCrate(level, 2.2f);
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("balloon", "balloons lift crates; spikes or the top of the screen pop them", BuildBalloon)

}  // namespace ink
