/*
 * Sorts what enters a character's trigger area into stings and lethal contacts. A bee goes to
 * Sting, which counts and picks the reaction; a lethal tag is logged and goes to Die. Both report
 * the loss through the character, and a character already dead is left alone.
 */
#include "game/actors/MainDeathArea.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/ActorTuning.h"
#include "game/actors/LethalTags.h"
#include "game/actors/MainCharacter.h"
#include "game/common/SoundManager.h"
#include "game/session/EffectManager.h"
#include "game/session/GameManager.h"

namespace ink {

namespace {

void LogDeath(DieReason reason) {
  if (GameManager* game = GameManager::Instance()) game->LogEventDie(reason);
}

}  // namespace

void MainDeathArea::Reflect(FieldVisitor& v) { v.Field("mainCharacter", mainCharacter); }

void MainDeathArea::OnTriggerEnter2D(Collider2D& other) {
  MainCharacter* character = mainCharacter.get();
  if (!character) return;
  GameObject& object = other.gameObject();
  if (object.CompareTag(BeeTag)) {
    if (!character->IsDead()) Sting(*character);
    return;
  }
  std::optional<DieReason> reason = LethalTagReason(object);
  if (!reason || character->IsDead()) return;
  // Logged before Die reports the loss, so the cause is recorded ahead of the outcome.
  LogDeath(*reason);
  Die();
}

void MainDeathArea::Sting(MainCharacter& character) {
  // With HURT_FROM_STING at 3, sting 1 kicks and is logged, sting 2 only reports the loss again,
  // and sting 3 starts the hurt loop.
  ++counting;
  if (counting == 1) {
    character.BeeKick();
    LogDeath(DieReason::Bee);
  } else if (counting >= ActorTuning::HURT_FROM_STING) {
    character.BeeHurt();
  }
  character.Lose();
}

// Does not check for an earlier death; the trigger handler does that first.
void MainDeathArea::Die() {
  MainCharacter* character = mainCharacter.get();
  if (!character) return;
  character->Lose();
  character->Dead();
  // Comes after Dead, which still uses the character's visual and body.
  character->gameObject().SetActive(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->explosion_death);
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->SpawnEffect(transform().position(), ActorTuning::CHARACTER_DEATH_SMOKE_SCALE);
  }
}

INK_REGISTER_COMPONENT(MainDeathArea)

}  // namespace ink
