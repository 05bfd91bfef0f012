#pragma once

#include <string>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace ink {
class Collider2D;
}

namespace ink::detail {

// Turns a collider's geometry into Box2D fixtures on a body. `placement` maps the collider's
// object space into the body's space (position, rotation and scale). Pieces that Box2D would
// refuse (closer points than its welding distance, slivers, zero-length edges) are left out.
// Fixtures weigh nothing to Box2D: bodies compute their own mass (see Rigidbody2D).
class FixtureBuilder {
 public:
  // Why Box2D must not be given this geometry at this placement, or empty when it may: a scale
  // beyond PhysicsSettings::kMaxScale, a point beyond kMaxCoordinate or a shape larger than
  // kMaxShapeSize would trip its assertions or blow up its broad phase.
  static std::string Refusal(const ColliderGeometry& geometry, const Affine2D& placement);
  static std::vector<b2Fixture*> Build(b2Body& body, Collider2D& owner, const ColliderGeometry& geometry,
                                       const Affine2D& placement, const PhysicsMaterial2D& material, bool sensor);
  // Friction and bounciness as Box2D takes them: friction not below 0, bounciness within 0..1.
  static void ApplyMaterial(b2Fixture& fixture, const PhysicsMaterial2D& material);
};

}  // namespace ink::detail
