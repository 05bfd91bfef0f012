// A bomb hangs between two characters; when play starts it falls, counts 3, 2, 1 and goes off:
// the near character dies, the far one stays, and a line drawn between them is flung away but
// shields no one. Bees from the hive die in the blast too when they are close.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {

namespace {

void BuildBomb(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  float standing = SandboxStage::FLOOR_TOP + 0.6f;
  level.Spawn("Templates/Wumble", {-1.4f, standing});
  level.Spawn("Templates/Wumble", {3.6f, standing});
  level.Hive({-3.5f, 5.0f}, 3);
  level.Ready();
  stage.Spawn("Templates/Bomb", {0.2f, -1.0f});
}

}  // namespace

INK_SANDBOX_SCENE("bomb", "a falling bomb counts down and blasts the character beside it", BuildBomb)

}  // namespace ink
