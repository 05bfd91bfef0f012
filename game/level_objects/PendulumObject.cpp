/*
 * Frees or holds the hinged weight purely by changing its body type; without a body, only the
 * isStarted flag changes.
 */
#include "game/level_objects/PendulumObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

void PendulumObject::Start() {
  isStarted = false;
  if (rb2d) rb2d->SetBodyType(RigidbodyType2D::Static);
}

void PendulumObject::StartGame() {
  isStarted = true;
  if (rb2d) rb2d->SetBodyType(RigidbodyType2D::Dynamic);
}

void PendulumObject::EndGame() {
  if (!rb2d) return;
  // Only the spin is cleared here; the linear velocity is not touched.
  rb2d->SetAngularVelocity(0.0f);
  rb2d->SetBodyType(RigidbodyType2D::Static);
}

void PendulumObject::Reflect(FieldVisitor& v) {
  v.Field("rb2d", rb2d);
  v.Field("isStarted", isStarted);
}

INK_REGISTER_COMPONENT(PendulumObject)

}  // namespace ink
