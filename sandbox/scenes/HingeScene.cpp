// Two pinned planks: the left one turns freely, the right one is driven by its motor during play.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildHinge(SandboxStage& stage) {
  stage.Floor();
  stage.Spawn("Templates/HingePlank", {-2.6f, 0.0f});
  stage.Spawn("Templates/Crate", {-3.6f, 2.5f});
  stage.Spawn("Templates/HingePlankMotor", {2.6f, 0.0f});
  stage.Spawn("Templates/Crate", {2.6f, 3.0f});
}

}  // namespace

INK_SANDBOX_SCENE("hinge", "a free plank tips; the motor plank turns in play", BuildHinge)

}  // namespace ink

