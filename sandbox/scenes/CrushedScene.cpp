// A big stone waits over a character on a shelf that goes when play starts; it falls, kills the
// character and comes to rest on the body lying on the floor. The colliders are outlined.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildCrushed(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {0.0f, SandboxStage::FLOOR_TOP + 0.6f});
  level.Spawn("Templates/DisappearPlatform", {0.0f, -1.5f});
  level.Spawn("Templates/BigStone", {0.0f, -1.5f + 0.13f + 0.83f});
  level.Ready();
  stage.ShowColliders();
}

}  // namespace

INK_SANDBOX_SCENE("crushed", "a big stone kills a character and rests on the body lying down", BuildCrushed)

}  // namespace ink
