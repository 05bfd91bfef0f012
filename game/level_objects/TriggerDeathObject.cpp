/*
 * Reacts only to poison-tagged colliders: switches its own game object off, then has the shared
 * effect manager draw the puff.
 */
#include "game/level_objects/TriggerDeathObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/level_objects/LevelObjectTuning.h"
#include "game/session/EffectManager.h"
#include "game/session/GameTags.h"

namespace ink {

void TriggerDeathObject::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(GameTags::POISON)) return;
  gameObject().SetActive(false);
  // Without an effect manager the object still vanishes, just without smoke.
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->SpawnEffect(transform().position(), LevelObjectTuning::DISSOLVE_SMOKE_SCALE);
  }
}

INK_REGISTER_COMPONENT(TriggerDeathObject)

}  // namespace ink
