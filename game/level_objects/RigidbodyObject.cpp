/*
 * Ties the body type of one rigid body to the phases of a level, while a kill acts on the whole
 * object instead of the body.
 */
#include "game/level_objects/RigidbodyObject.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void RigidbodyObject::Start() {
  if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
}

void RigidbodyObject::StartGame() {
  if (rb) rb->SetBodyType(typeStartGame);
}

void RigidbodyObject::EndGame() {
  if (!rb) return;
  // Speed and spin are cleared first, so no motion from play is carried into the static body.
  rb->SetVelocity(Vector2::zero());
  rb->SetAngularVelocity(0.0f);
  rb->SetBodyType(RigidbodyType2D::Static);
}

void RigidbodyObject::DeadAction(DieReason) { gameObject().SetActive(false); }

void RigidbodyObject::Reflect(FieldVisitor& v) {
  v.Field("rb", rb);
  v.Field("typeStartGame", typeStartGame);
}

INK_REGISTER_COMPONENT(RigidbodyObject)

}  // namespace ink
