#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"

namespace ink {

// Turns the colliders on its object into a conveyor: bodies touching them are carried along the
// surface at `speed` through friction (Box2D's tangent speed), so a frictionless body slides
// unmoved. A positive speed runs clockwise around the collider: rightward along its top.
class SurfaceEffector2D final : public Behaviour {
 public:
  SurfaceEffector2D() = default;

  // World units per second.
  float speed() const { return speed_; }
  void SetSpeed(float speed);
  // The layers of the bodies it carries.
  LayerMask colliderMask() const { return colliderMask_; }
  void SetColliderMask(LayerMask mask) { colliderMask_ = mask; }

  // File fields: speed, colliderMask.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Link(bool on);
  void WakeTouching();

  float speed_ = 0.0f;
  LayerMask colliderMask_ = LayerMask::Everything();
};

}  // namespace ink
