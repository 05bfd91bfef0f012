// A crackable block breaks at the lightest touch: a falling stone, or a line drawn against it.
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildCrackable(SandboxStage& stage) {
  stage.Floor();
  stage.Spawn("Templates/CrackableBlock", {1.6f, 0.5f});
  stage.Spawn("Templates/Stone", {1.6f, 4.0f});
  // Nothing falls on this one: touch it with a line, before or after play.
  stage.Spawn("Templates/CrackableBlock", {-2.4f, -2.5f});
  stage.Spawn("Templates/Crate", {-2.4f, -2.5f + 0.38f + 0.47f});
}

}  // namespace

INK_SANDBOX_SCENE("crackable", "blocks break at a touch: a stone, or your line", BuildCrackable)

}  // namespace ink

