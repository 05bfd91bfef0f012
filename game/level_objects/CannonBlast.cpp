/*
 * Sets off a blast in a single static call that keeps no state: the bang, then a death and a push
 * for what the circle query finds, then the large smoke.
 */
#include "game/level_objects/CannonBlast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/IDead.h"
#include "game/presentation/SoundManager.h"
#include "game/session/EffectManager.h"

namespace ink {

void CannonBlast::Explode(Vector2 centre, float radius, LayerMask mask) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->explosion_bomb);
  EffectManager* effects = EffectManager::Instance();
  for (Collider2D* hit : Physics2D::OverlapCircleAll(centre, radius, mask)) {
    // Taken before DeadAction, so the puff appears where the victim stood even if dying moves it.
    Vector3 at = hit->transform().position();
    if (IDead* dead = hit->gameObject().GetComponent<IDead>()) {
      dead->DeadAction(DieReason::Boomb);
      if (effects) effects->SpawnEffect(at, 1.0f);
    }
    if (Rigidbody2D* body = hit->attachedRigidbody()) {
      // The push grows with distance: a nearest point 1.5 units to the right gets an impulse of 15
      // to the right, and a collider covering the centre gets none.
      body->AddForce((hit->ClosestPoint(centre) - centre) * IMPULSE_PER_UNIT, ForceMode2D::Impulse);
    }
  }
  if (effects) effects->SpawnEffect({centre.x, centre.y, 0.0f}, radius * SMOKE_PER_RADIUS);
}

}  // namespace ink
