#pragma once

#include <span>

#include "engine/math/Vector2.h"

namespace ink {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point where two colliders touch, in world units.
struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // unit length, pointing from the other collider toward this one
};

// A collision as seen by one of the two colliders, passed to OnCollisionEnter2D and Exit. Valid
// for the length of the call.
class Collision2D {
 public:
  Collision2D(Collider2D& other, Collider2D& own, Vector2 relativeVelocity, std::span<const ContactPoint2D> contacts)
      : other_(&other), own_(&own), relativeVelocity_(relativeVelocity), contacts_(contacts) {}

  // The other collider, its object and its body (null when it is static).
  Collider2D& collider() const { return *other_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  Rigidbody2D* rigidbody() const;
  // The collider of this side that was touched.
  Collider2D& ownCollider() const { return *own_; }
  // The other collider's velocity relative to this one at the first contact point, as they
  // met (before the step resolved the impact), world units per second. On exit: now, at the
  // centres of the bodies.
  Vector2 relativeVelocity() const { return relativeVelocity_; }
  // Where they touched when they met; empty on exit.
  std::span<const ContactPoint2D> contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }

 private:
  Collider2D* other_;
  Collider2D* own_;
  Vector2 relativeVelocity_;
  std::span<const ContactPoint2D> contacts_;
};

}  // namespace ink
