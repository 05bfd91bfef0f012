// Spring punchers: a crate that falls when play starts lands on the upright puncher and is flung
// back up; a stone that drops on the tilted one is punched off to the side.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildPuncher(SandboxStage& stage) {
  stage.Floor();
  float floor = SandboxStage::FLOOR_TOP;
  ActorLevel level(stage);
  level.Spawn("Templates/Puncher", {-2.4f, floor});
  level.Spawn("Templates/Crate", {-2.4f, floor + 4.0f});
  level.Spawn("Templates/Puncher", {2.6f, floor + 0.33f}, [](GameObject& o) { o.transform().SetLocalRotation(30.0f); });
  level.Spawn("Templates/Stone", {2.3f, floor + 3.0f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("puncher", "spring punchers fling back what lands on them", BuildPuncher)

}  // namespace ink
