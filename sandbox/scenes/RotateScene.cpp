// Bars that turn a fixed step every frame during play, batting away what falls on them.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"
#include "game/level_objects/RotateComponent.h"

namespace ink {
namespace {

void BuildRotate(SandboxStage& stage) {
  stage.Floor();
  stage.Spawn("Templates/RotatingBar", {-1.6f, 1.0f}, 20.0f);
  stage.Spawn("Templates/RotatingBar", {2.0f, -2.8f}, -30.0f,
              [](GameObject& bar) { bar.GetComponent<RotateComponent>()->rotateSpeed = -4.0f; });
  stage.Spawn("Templates/Crate", {-2.4f, 4.0f});
  stage.Spawn("Templates/Stone", {2.6f, 2.5f});
}

}  // namespace

INK_SANDBOX_SCENE("rotate", "bars turn every frame during play, one each way", BuildRotate)

}  // namespace ink

