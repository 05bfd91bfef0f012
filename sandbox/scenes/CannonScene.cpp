// A cannon fires circular saws at a character from the start of play, every half second; draw a
// wall between them. A second cannon lobs bombs onto a stack of crates, reusing each bomb once it
// has blown up.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level_objects/CannonObject.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {
namespace {

// Turns the cannon's barrel `degrees` (counter-clockwise from straight up) and sets its shot.
std::function<void(GameObject&)> Aim(float degrees, CanonBullet bullet, float force) {
  return [=](GameObject& cannon) {
    for (Transform* child : cannon.transform().children()) {
      if (child->gameObject().name() == "Barrel") child->SetLocalRotation(degrees);
    }
    if (auto* gun = cannon.GetComponent<CannonObject>()) {
      gun->canonBulletType = bullet;
      gun->forceShoot = force;
    }
  };
}

void BuildCannon(SandboxStage& stage) {
  stage.Floor();
  ActorLevel level(stage);
  float floor = SandboxStage::FLOOR_TOP;
  level.Spawn("Templates/Cannon", {-3.6f, floor}, Aim(-55.0f, CanonBullet::CircleSaw, 7.0f));
  level.Spawn("Templates/Wumble", {2.4f, floor + 0.6f});
  level.Spawn("Templates/Cannon", {3.6f, 1.0f}, Aim(35.0f, CanonBullet::Bomb, 4.2f));
  stage.Ground({2.4f, 0.4f}, {4.8f, 1.0f});
  for (int i = 0; i < 3; ++i) level.Spawn("Templates/Crate", {-1.0f + 0.96f * static_cast<float>(i), floor + 0.47f});
  level.Spawn("Templates/Crate", {-0.52f, floor + 1.42f});
  level.Ready();
}

}  // namespace

INK_SANDBOX_SCENE("cannon", "a cannon fires saws at a character, another lobs bombs", BuildCannon)

}  // namespace ink
