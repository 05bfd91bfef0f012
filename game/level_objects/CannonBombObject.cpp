/*
 * Runs a cannon's bomb through repeated flights. Start readies it, StartGame releases the body and
 * begins CountDown, and the blast ends by deactivating the object, which marks it as spent for the
 * cannon's pool.
 */
#include "game/level_objects/CannonBombObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/level_objects/BombBlast.h"

namespace ink {

void CannonBombObject::Start() {
  Freeze();
  if (ParticleSystem* spark = fuseSpark.get()) spark->Stop();
}

void CannonBombObject::StartGame() {
  if (Rigidbody2D* body = bombRigid.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  if (ParticleSystem* spark = fuseSpark.get()) spark->Play();
  StartCoroutine(CountDown());
}

void CannonBombObject::OnDisable() { Freeze(); }

// Clears speed and spin as well as the body type, since the cannon adds its launch to whatever
// velocity is there and leftovers would bend the next shot.
void CannonBombObject::Freeze() {
  if (Rigidbody2D* body = bombRigid.get()) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity(Vector2::zero());
    body->SetAngularVelocity(0.0f);
  }
}

Routine CannonBombObject::CountDown() {
  for (int n = countDown; n > 0; --n) co_await WaitFor::Seconds(1.0f);
  // The values follow the order in which BombBlast declares its fields: centre, radius, layers,
  // flash. Reordering those fields means changing this line too.
  BombBlast{Vector2(transform().position()), radiusBomb, layerBombInteract, blastEffect}.Go(scene());
  gameObject().SetActive(false);
}

void CannonBombObject::Reflect(FieldVisitor& v) {
  v.Field("bombRigid", bombRigid);
  v.Field("countDown", countDown);
  v.Field("radiusBomb", radiusBomb);
  v.Field("layerBombInteract", layerBombInteract);
  v.Field("fuseSpark", fuseSpark);
  v.Field("blastEffect", blastEffect);
}

INK_REGISTER_COMPONENT(CannonBombObject)

}  // namespace ink
