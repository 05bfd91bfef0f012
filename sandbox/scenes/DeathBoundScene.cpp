// A character over a gap in the floor falls onto the lower death bound at play and vanishes in a
// puff of smoke; another one beside it lands on spikes. Draw a line under them to save them.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildDeathBound(SandboxStage& stage) {
  stage.Ground({-6.0f, -11.0f}, {-1.0f, SandboxStage::FLOOR_TOP});
  stage.Ground({1.0f, -11.0f}, {6.0f, SandboxStage::FLOOR_TOP});
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {0.0f, -2.0f});
  level.Spawn("Templates/Spikes", {3.0f, SandboxStage::FLOOR_TOP});
  level.Spawn("Templates/Wumble", {3.0f, -3.0f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("deathbound", "a character falls onto the lower bound, another onto spikes", BuildDeathBound)

}  // namespace ink
