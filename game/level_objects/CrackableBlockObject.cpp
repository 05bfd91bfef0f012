/*
 * Breaks a block on a fast enough hit. The collision callback filters out buttons and slow
 * contacts, then Crack plays the sound, sets the effect free and deactivates the block.
 */
#include "game/level_objects/CrackableBlockObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SoundManager.h"
#include "game/level_objects/LevelObjectTuning.h"
#include "game/session/GameTags.h"

namespace ink {

void CrackableBlockObject::OnCollisionEnter2D(const Collision2D& collision) {
  // Tested before the speed, so a button never breaks the block however hard it hits.
  if (collision.gameObject().CompareTag(GameTags::BUTTON)) return;
  if (collision.relativeVelocity().magnitude() > LevelObjectTuning::CRACK_SPEED) Crack();
}

void CrackableBlockObject::Crack() {
  Log::Info("Broken Wood");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, crackSound);
  if (ParticleSystem* effect = crackEffect.get()) {
    // The effect outlives the block, so it leaves the block where it stands.
    effect->transform().SetParent(nullptr, true);
    effect->Play();
    // Once detached, the effect no longer shares the block's fate, so it needs a timed destruction
    // of its own or it would stay in the scene.
    scene().Destroy(effect->gameObject(), LevelObjectTuning::CRACK_EFFECT_LIFETIME);
  }
  gameObject().SetActive(false);
}

void CrackableBlockObject::Reflect(FieldVisitor& v) {
  v.Field("crackEffect", crackEffect);
  v.Field("crackSound", crackSound);
}

INK_REGISTER_COMPONENT(CrackableBlockObject)

}  // namespace ink
