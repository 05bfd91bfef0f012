// Two hives, one mirrored, send their bees after a character on the floor: they leave spread
// out, hunt it along the graph, swarm and bounce off a line drawn over it, and keep looking for
// a way in. Without a line the first sting frightens, kicks and then hurts the character.
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

void BuildHive(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {0.0f, SandboxStage::FLOOR_TOP + 0.6f});
  level.Hive({-3.2f, 4.5f}, 5);
  level.Hive({3.2f, 3.5f}, 4, -1.0f);
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("hive", "bees leave two hives and hunt a character; shield it with a line", BuildHive)

}  // namespace ink
