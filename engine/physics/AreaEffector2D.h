#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"

namespace ink {

class PhysicsWorld;

// A wind or current: every physics step, each dynamic body with a solid collider inside the
// colliders (usually triggers) on this object is pushed by a constant force, once per body.
class AreaEffector2D final : public Behaviour {
 public:
  AreaEffector2D() = default;
  ~AreaEffector2D() override;

  // Direction of the force in degrees, counter-clockwise from the object's right axis (from the
  // world's x axis with useGlobalAngle).
  float forceAngle() const { return forceAngle_; }
  void SetForceAngle(float degrees) { forceAngle_ = degrees; }
  bool useGlobalAngle() const { return useGlobalAngle_; }
  void SetUseGlobalAngle(bool value) { useGlobalAngle_ = value; }
  // Newtons.
  float forceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float newtons) { forceMagnitude_ = newtons; }
  // The layers of the bodies it pushes.
  LayerMask colliderMask() const { return colliderMask_; }
  void SetColliderMask(LayerMask mask) { colliderMask_ = mask; }

  // File fields: forceAngle, useGlobalAngle, forceMagnitude, colliderMask.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldState;

  // Pushes what is inside now; called by the world before each step.
  void Apply();

  float forceAngle_ = 0.0f;
  bool useGlobalAngle_ = false;
  float forceMagnitude_ = 0.0f;
  LayerMask colliderMask_ = LayerMask::Everything();
  PhysicsWorld* world_ = nullptr;  // registered with, while active and enabled
  int index_ = -1;
};

}  // namespace ink
