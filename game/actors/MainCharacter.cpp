/*
 * Guards a character's reactions with flags: each call checks whether an earlier or stronger
 * reaction blocks it, sets its own flag and passes the animation to the visual, if there is one.
 * The body is switched between kinematic and dynamic as play starts and ends. A loss leaves
 * through eventLost, so this code needs no knowledge of its listeners.
 */
#include "game/actors/MainCharacter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/MainCharacterVisual.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"

namespace ink {

namespace {

void PlayHurtSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->wumble_hurt);
}

}  // namespace

void MainCharacter::Reflect(FieldVisitor& v) {
  v.Field("myRb", myRb);
  v.Field("visualCharacter", visualCharacter);
  v.Field("bodyCollider", bodyCollider);
  v.Field("deadBodySize", deadBodySize);
  v.Field("deadBodyOffset", deadBodyOffset);
}

void MainCharacter::Start() {
  if (Rigidbody2D* body = myRb.get()) {
    // A kinematic body is not pulled by gravity, which keeps the character hanging.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity(Vector2::zero());
  }
}

void MainCharacter::Active() {
  if (Rigidbody2D* body = myRb.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void MainCharacter::Deactivate() {
  if (Rigidbody2D* body = myRb.get()) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body goes on moving at the velocity it has, so both the linear and the angular
    // speed must be cleared.
    body->SetVelocity(Vector2::zero());
    body->SetAngularVelocity(0.0f);
  }
}

void MainCharacter::DeadAction(DieReason die) {
  if (isDead) return;
  Dead();
  if (GameManager* game = GameManager::Instance()) game->LogEventDie(die);
  Lose();
}

// Does not test isDead itself, so callers must, or the sound and animation would start again.
void MainCharacter::Dead() {
  isDead = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->DeadBee();
  PlayHurtSound();
  LieDown();
}

void MainCharacter::LieDown() {
  // An upright box over a figure lying on its back would hold a stone in mid-air above it.
  BoxCollider2D* box = bodyCollider.get();
  // Both sides must be positive: a size of 0 by 1 leaves the standing box in place.
  if (!box || !(deadBodySize.x > 0.0f && deadBodySize.y > 0.0f)) return;
  box->SetSize(deadBodySize);
  box->SetOffset(deadBodyOffset);
}

void MainCharacter::Lose() {
  eventLost.Raise();
}

void MainCharacter::BeeKick() {
  // The hurt loop outranks the kick, so a late kick cannot replace it.
  if (isRunBeeKickAnim || isDead || isRunBeeHurtAnim) return;
  isRunBeeKickAnim = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->BeeKickAnim();
}

void MainCharacter::BeeHurt() {
  // A running kick does not block this. The flag is not cleared in this class, so further stings
  // restart neither loop nor sound.
  if (isRunBeeHurtAnim || isDead) return;
  isRunBeeHurtAnim = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->BeeHurt();
  PlayHurtSound();
}

void MainCharacter::Scare() {
  if (isRunScareAnim || isDead || isRunBeeHurtAnim || isRunBeeKickAnim) return;
  isRunScareAnim = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->ScareAnim();
}

void MainCharacter::Win() {
  if (isRunWinAnim || isDead) return;
  isRunWinAnim = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->WinAnim();
}

void MainCharacter::Idle() {
  if (isDead || isRunBeeHurtAnim || isRunBeeKickAnim) return;
  // Only the fear flag is cleared; a victory dance already started stays used up.
  isRunScareAnim = false;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->IdleAnim();
}

void MainCharacter::DeadSprite() {
  if (isRunDeathAnim || isDead) return;
  // isDead stays false, so a real death can still follow and be reported.
  isRunDeathAnim = true;
  if (MainCharacterVisual* visual = visualCharacter.get()) visual->DeadBee();
}

INK_REGISTER_COMPONENT(MainCharacter)

}  // namespace ink
