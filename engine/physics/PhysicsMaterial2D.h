#pragma once

#include "engine/core/FieldRef.h"
#include "engine/physics/PhysicsSettings.h"

namespace ink {

// How a collider's surface behaves in contact. Contacts combine two materials as Box2D does:
// friction is the geometric mean, bounciness the larger of the two.
struct PhysicsMaterial2D {
  float friction = PhysicsSettings::kFriction;      // 0 (ice) and up
  float bounciness = PhysicsSettings::kBounciness;  // 0 (no bounce) to 1 (elastic)

  void Reflect(FieldVisitor& v) {
    v.Field("friction", friction);
    v.Field("bounciness", bounciness);
  }
  bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace ink
