/*
 * Answers questions about the other side of a collision by asking its collider at the time of the
 * call.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace ink {

GameObject& Collision2D::gameObject() const { return other_->gameObject(); }

Transform& Collision2D::transform() const { return other_->transform(); }

Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }

}  // namespace ink
