// A laser aims at a character on a ledge: once play starts the beam kills it unless a line is
// drawn across. A crate falls through the beam, shortening it as it passes, and lands on a
// button that switches on a second laser higher up, whose beam the bees must cross.
#include "engine/core/GameObject.h"
#include "game/level_objects/LaserButtonObject.h"
#include "game/level_objects/LaserObject.h"
#include "sandbox/ActorLevel.h"
#include "sandbox/SandboxRegistry.h"
#include "sandbox/SandboxStage.h"

namespace ink {

namespace {

void BuildLaser(SandboxStage& stage) {
  stage.Floor();
  stage.Ground({2.0f, -6.0f}, {5.4f, -4.2f});
  ActorLevel level(stage);
  level.Spawn("Templates/Wumble", {3.4f, -3.6f});
  level.Hive({3.4f, 6.0f}, 3, -1.0f);
  level.Ready();

  stage.Spawn("Templates/Laser", {-4.6f, -3.5f});
  GameObject* upper = stage.Spawn("Templates/Laser", {-4.6f, 2.5f}, 0.0f, [](GameObject& laser) {
    laser.GetComponent<LaserObject>()->typeLaser = TypeLaser::IsNotShoot;
  });
  stage.Spawn("Templates/LaserButton", {-1.0f, SandboxStage::FLOOR_TOP}, 0.0f, [upper](GameObject& button) {
    if (upper) button.GetComponent<LaserButtonObject>()->objectInteractWhenActive.emplace_back(upper->GetComponent<LaserObject>());
  });
  stage.Spawn("Templates/DisappearPlatform", {-1.0f, 0.0f});
  stage.Spawn("Templates/Crate", {-1.0f, 0.6f});
}

}  // namespace

INK_SANDBOX_SCENE("laser", "a beam kills a character unless a line blocks it; a button switches a second beam on",
                  BuildLaser)

}  // namespace ink
