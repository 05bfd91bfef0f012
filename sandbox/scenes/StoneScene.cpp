// Stones hang until play; the big one crushes the crate it lands on, the small one does not.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildStone(SandboxStage& stage) {
  stage.Floor();
  float crateY = SandboxStage::FLOOR_TOP + 0.47f;
  stage.Spawn("Templates/Crate", {-2.2f, crateY});
  stage.Spawn("Templates/Crate", {2.2f, crateY});
  // The big stone waits on a shelf that goes when play starts.
  stage.Spawn("Templates/DisappearPlatform", {-2.2f, 2.5f});
  stage.Spawn("Templates/BigStone", {-2.2f, 2.5f + 0.13f + 0.83f});
  stage.Spawn("Templates/Stone", {2.2f, 2.5f});
}

}  // namespace

INK_SANDBOX_SCENE("stone", "the big stone crushes its crate, the small one lands", BuildStone)

}  // namespace ink

