// Platforms that patrol once play starts: a ferry shuttles end to end across the screen and throws
// its crate off where it turns, and a lift rides up and down between a low and a high marker.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level_objects/PlatformPatrol.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

// A patrol whose two markers stand at `from` and `to`, relative to its place.
void Patrol(ActorLevel& level, Vector2 at, Vector2 from, Vector2 to) {
  level.Spawn("Templates/PatrolPlatform", at, [from, to](GameObject& o) {
    auto* patrol = o.GetComponent<PlatformPatrol>();
    if (!patrol || patrol->patrolPoints.size() != 2 || !patrol->patrolPoints[0] || !patrol->patrolPoints[1]) return;
    patrol->patrolPoints[0]->SetLocalPosition({from.x, from.y, 0.0f});
    patrol->patrolPoints[1]->SetLocalPosition({to.x, to.y, 0.0f});
  });
}

void BuildPatrol(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  Patrol(level, {0.0f, 2.5f}, {-2.6f, 0.0f}, {2.6f, 0.0f});
  level.Spawn("Templates/Crate", {0.0f, 3.16f});
  Patrol(level, {2.8f, -3.0f}, {0.0f, -2.6f}, {0.0f, 1.6f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("patrol",
                  "platforms patrol between markers: a ferry throws its crate at a turn, a lift goes up and down",
                  BuildPatrol)

}  // namespace ink
