// A character stands in a walled pen with one end of a teleport inside; the other end floats in
// the open, so the bees, with no way round the walls, fly into it and come out in the pen. On the
// right a stone falls into a teleport whose exit-only end hangs higher up, and drops again from
// there onto the floor.
#include "engine/core/GameObject.h"
#include "game/level_objects/TeleportObject.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {

namespace {

// Sends what enters `from` to `to`.
void Link(GameObject* from, GameObject* to) {
  if (!from || !to) return;
  from->GetComponent<TeleportObject>()->nextTeleport = to->GetComponent<TeleportObject>();
}

void BuildTeleport(SandboxStage& stage) {
  stage.Floor();
  // The pen: two walls and a roof round the character, closed to the floor.
  stage.Ground({-5.4f, SandboxStage::FLOOR_TOP}, {-4.8f, -1.4f}, false);
  stage.Ground({-0.6f, SandboxStage::FLOOR_TOP}, {0.0f, -1.4f}, false);
  stage.Ground({-5.4f, -1.4f}, {0.0f, -0.8f});
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {-3.6f, SandboxStage::FLOOR_TOP + 0.6f});
  level.Hive({3.6f, 6.0f}, 3, -1.0f);
  GameObject* inPen = level.Spawn("Templates/Teleport", {-1.6f, -3.0f});
  GameObject* open = level.Spawn("Templates/Teleport", {-2.6f, 3.6f});
  Link(inPen, open);
  Link(open, inPen);

  GameObject* drop = level.Spawn("Templates/Teleport", {3.2f, -4.6f});
  Link(drop, level.Spawn("Templates/TeleportExit", {1.6f, 1.2f}));
  level.Spawn("Templates/Stone", {3.2f, -1.0f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("teleport", "bees reach a walled-in character through a teleport; a stone drops through to an exit",
                  BuildTeleport)

}  // namespace ink
