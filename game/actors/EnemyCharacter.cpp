/*
 * Turns each command for a pooled bee into two matching steps, an animation on the skeleton and a
 * call on the movement component, and skips whichever of the two is absent. A release runs through
 * Init and then Active. GoStraight has to come before Active, because the launch path is asked for
 * there.
 */
#include "game/actors/EnemyCharacter.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/actors/EnemyMovement.h"

namespace ink {

void EnemyCharacter::Reflect(FieldVisitor& v) {
  v.Field("enemyMovemnt", enemyMovement);
  v.Field("beeAnim", beeAnim);
  v.Field("skinBees", skinBees);
  v.Field("flyAnim", flyAnim);
  v.Field("idleAnim", idleAnim);
}

void EnemyCharacter::Play(const std::string& animation) {
  if (SkeletonAnimation* skeleton = beeAnim.get()) skeleton->SetAnimation(0, animation, true);
}

void EnemyCharacter::Init(GameMode mode) {
  gameMode = ToInt(mode);
  if (SkeletonAnimation* skeleton = beeAnim.get()) {
    // A negative mode number would become a huge index here, so the one size test rejects it as
    // well.
    auto index = static_cast<size_t>(gameMode);
    if (index < skinBees.size()) {
      skeleton->initialSkinName = skinBees[index];
      // The skin name takes effect through this rebuild, which starts the pose over, so the idle
      // animation is set only afterwards.
      skeleton->Initialize(true);
    } else {
      Log::Warning("bee '{}': no skin for game mode {}, it keeps its look", gameObject().name(), gameMode);
    }
  }
  Play(idleAnim);
  if (EnemyMovement* movement = enemyMovement.get()) movement->Init();
}

void EnemyCharacter::Active() {
  Play(flyAnim);
  if (EnemyMovement* movement = enemyMovement.get()) movement->Active();
}

void EnemyCharacter::Deactivate() {
  Play(idleAnim);
  if (EnemyMovement* movement = enemyMovement.get()) movement->StopMovement();
}

void EnemyCharacter::GoStraight(Vector3 direction) {
  if (EnemyMovement* movement = enemyMovement.get()) movement->GoStraight(direction);
}

// The body turns its artwork's face toward the flight, which leaves the bee upside down when it
// flies to the right; flipping the skeleton keeps its wings up.
void EnemyCharacter::LateUpdate() {
  SkeletonAnimation* skeleton = beeAnim.get();
  // A skeleton on the bee's own transform is left alone, since flipping it would mirror the body
  // too.
  if (!skeleton || &skeleton->transform() == &transform()) return;
  Transform& view = skeleton->transform();
  Vector3 scale = view.localScale();
  float upright = transform().up().y >= 0.0f ? 1.0f : -1.0f;
  // With the body's up pointing down and a y scale of 0.5, the product is -0.5 and the scale
  // becomes -0.5; next frame the product is positive and nothing flips back.
  if (scale.y * upright < 0.0f) view.SetLocalScale({scale.x, -scale.y, scale.z});
}

INK_REGISTER_COMPONENT(EnemyCharacter)

}  // namespace ink
