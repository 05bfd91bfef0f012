// Two switches and their doors. A crate that falls when play starts presses the left switch and
// its gate, standing shut, slides up and opens; touch the right switch with a line and the door
// hanging open above a doorway slides down and shuts it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level_objects/CongTacObject.h"
#include "game/level_objects/DoorInteract.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

constexpr float kStand = -90.0f;  // a door turned this way stands up; shut, it slides up

// A standing door whose middle is at `at`; an Open one starts aside, above its doorway.
DoorInteract* StandingDoor(SandboxStage& stage, Vector2 at, DoorInteract::Type type) {
  GameObject* door = stage.Spawn("Templates/Door", at, kStand, [type](GameObject& o) {
    auto* slide = o.GetComponent<DoorInteract>();
    if (!slide) return;
    slide->typeDoor = type;
    if (type == DoorInteract::Type::Open && slide->door) {
      slide->door->transform().SetLocalPosition({-DoorInteract::SLIDE_PER_WIDTH * 3.0f, 0.0f, 0.0f});
    }
  });
  return door ? door->GetComponent<DoorInteract>() : nullptr;
}

void Wire(SandboxStage& stage, Vector2 at, DoorInteract* door) {
  stage.Spawn("Templates/Switch", at, 0.0f, [door](GameObject& o) {
    if (auto* press = o.GetComponent<CongTacObject>()) press->objectInteractWhenActive = door;
  });
}

void BuildDoor(SandboxStage& stage) {
  stage.Floor();
  float floor = SandboxStage::FLOOR_TOP;
  ActorLevel level(stage);
  // Left: a shut gate; a crate drops on its switch and the gate lifts.
  Wire(stage, {-2.0f, floor}, StandingDoor(stage, {-3.6f, floor + 1.5f}, DoorInteract::Type::Close));
  level.Spawn("Templates/Crate", {-2.0f, floor + 1.5f});
  // Right: a roof over a doorway whose door hangs open above it; press the switch with a line.
  stage.Ground({1.8f, floor + 3.0f}, {5.4f, floor + 3.4f}, false);
  Wire(stage, {0.2f, floor}, StandingDoor(stage, {1.6f, floor + 1.5f}, DoorInteract::Type::Open));
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("door", "switches slide doors: a falling crate lifts a gate, your line shuts a door", BuildDoor)

}  // namespace ink
