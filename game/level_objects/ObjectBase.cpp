/*
 * Adds the force straight to the velocity, so mass plays no part.
 */
#include "game/level_objects/ObjectBase.h"

#include "engine/physics/Rigidbody2D.h"

namespace ink {

void ObjectBase::AddForce(Vector2 force) {
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) body->SetVelocity(body->velocity() + force);
}

}  // namespace ink
