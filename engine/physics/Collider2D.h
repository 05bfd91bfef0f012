#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace ink {

struct ColliderGeometry;
class PhysicsWorld;
class Rigidbody2D;
class SurfaceEffector2D;

// The shape of an object in the physics world. It belongs to the nearest Rigidbody2D on its
// object or an ancestor (several colliders make a compound body); without one it is static.
// While it is active and enabled it collides (or, as a trigger, detects) with the colliders of
// layers the collision matrix lets it meet. Contacts are reported after each physics step to the
// CollisionHandler components of its object and of its body's object.
//
// Moving, scaling or re-parenting the object, or changing its layer, takes effect before the
// next step. Nothing here may be called from inside Box2D. A collider scaled beyond
// PhysicsSettings::kMaxScale, with a point beyond kMaxCoordinate or a shape beyond kMaxShapeSize
// is left out of the simulation with one warning.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // A trigger reports overlaps (OnTriggerEnter2D and Exit) but pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Moves the shape within its object, in the object's local units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial2D& material);

  // The body this collider belongs to; null for a static collider or one not in the simulation.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // The point of the collider nearest to `position` (world units): `position` itself when it is
  // inside, or when the collider is not in the simulation.
  Vector2 ClosestPoint(Vector2 position) const;

  // File fields: isTrigger, offset, material (friction, bounciness).
  void Reflect(FieldVisitor& v) override;

 protected:
  Collider2D() = default;

  // The collider's shapes in its object's local space, offset applied.
  virtual void BuildGeometry(ColliderGeometry& out) = 0;
  // For subclasses, after one of their shape fields changed.
  void ShapeChanged();
  // A warning about bad shape data, logged once for this collider.
  void WarnOnce(std::string_view problem);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AreaEffector2D;
  friend class ContactTracker;
  friend class Rigidbody2D;
  friend class SurfaceEffector2D;
  friend class WorldState;

  void Attach();
  void Detach();
  Rigidbody2D* FindBody() const;
  Affine2D Placement() const;
  void CreateFixtures();
  void DestroyFixtures();
  // Brings the fixtures in line with the transform; false when the collider now belongs to
  // another body and must be attached again.
  bool SyncPlacement();
  void Refilter();
  // Its object's layer changed: contacts are filtered afresh from the next step.
  void OnLayerChanged();
  // The surface effector that drives this collider's contacts, or null.
  void SetSurface(SurfaceEffector2D* surface);

  bool isTrigger_ = false;
  Vector2 offset_;
  PhysicsMaterial2D material_;

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;  // the body this is attached to; it detaches us before it goes
  b2Body* body_ = nullptr;            // where the fixtures live: the body's, or the world's static one
  // Its object's transform, looked at before each step (on a body's own object, only once that
  // transform was moved from outside): set on attaching; it lives as long as this component.
  Transform* transform_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Affine2D placement_;  // object space to body space
  unsigned syncedVersion_ = 0;
  int layer_ = 0;  // its object's, kept by onLayerChanged while attached
  int layerListener_ = 0;
  int index_ = -1;  // slot in the world's list of loose colliders (those not on their body's object)
  Ref<SurfaceEffector2D> surface_;
  bool warned_ = false;
  bool missingWorldReported_ = false;
};

}  // namespace ink
