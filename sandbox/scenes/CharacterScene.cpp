// A character hangs in the air until play starts, then falls onto the floor; another stands on a
// ledge. Draw a line onto them to see them pushed about as bodies.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildCharacter(SandboxStage& stage) {
  stage.Floor();
  stage.Ground({1.5f, -4.0f}, {4.5f, -3.4f});
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {-1.5f, -2.0f});
  level.Spawn("Templates/Wumble", {3.0f, -2.8f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("character", "characters hang until play, then fall and stand", BuildCharacter)

}  // namespace ink
