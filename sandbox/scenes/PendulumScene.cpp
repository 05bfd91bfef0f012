// A pendulum held out until play, then swinging into a stack of crates.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildPendulum(SandboxStage& stage) {
  stage.Floor();
  stage.Ground({-5.6f, 1.8f}, {-1.0f, 2.2f});
  stage.Spawn("Templates/Pendulum", {0.6f, 5.6f}, 80.0f);
  stage.Spawn("Templates/Crate", {-1.5f, 2.67f});
  stage.Spawn("Templates/Crate", {-1.5f, 3.62f});
}

}  // namespace

INK_SANDBOX_SCENE("pendulum", "held out until play, then it swings into the crates", BuildPendulum)

}  // namespace ink

