/*
 * Holds a saw still as a kinematic body until StartGame makes it dynamic. The isStarted flag gates
 * the spin in Update, and Start resets both flag and body so that the same object can be launched
 * again.
 */
#include "game/level_objects/CircleSawObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

void CircleSawObject::Start() {
  isStarted = false;
  if (Rigidbody2D* body = sawRb.get()) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body still moves by its own velocity, so speed left from an earlier flight has
    // to be cleared.
    body->SetVelocity(Vector2::zero());
    body->SetAngularVelocity(0.0f);
  }
}

void CircleSawObject::StartGame() {
  isStarted = true;
  if (Rigidbody2D* body = sawRb.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void CircleSawObject::Update() {
  // Negative angles turn clockwise: at 900 degrees per second, a frame of 0.02 seconds turns the
  // blade by 18 degrees.
  if (isStarted && blade) blade->Rotate(-spinSpeed * Time::deltaTime());
}

void CircleSawObject::DeadAction(DieReason) { gameObject().SetActive(false); }

void CircleSawObject::Reflect(FieldVisitor& v) {
  v.Field("sawRb", sawRb);
  v.Field("blade", blade);
  v.Field("spinSpeed", spinSpeed);
}

INK_REGISTER_COMPONENT(CircleSawObject)

}  // namespace ink
