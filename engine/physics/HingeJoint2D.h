#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsSettings.h"

class b2Joint;

namespace ink {

class Rigidbody2D;

// Pins the Rigidbody2D on its own object to another body, or to a fixed point of the world, so
// they may only turn about the pin. May be added and removed at any time; it acts while it is
// active and enabled. When either body is destroyed the joint leaves the simulation and its
// connected body reads empty. Angles in degrees, counter-clockwise: a positive motor speed turns
// this object's body counter-clockwise relative to the connected one.
class HingeJoint2D final : public Behaviour {
 public:
  HingeJoint2D() = default;
  ~HingeJoint2D() override;

  // The other body; empty: the world.
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // The pin on this object, in its local units.
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  // The pin on the connected body, in its object's local units (world units without one).
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  // When set (the default), the connected anchor is placed under the anchor whenever the joint is
  // made, so the bodies keep their places.
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool value);
  // Whether the two bodies collide with each other (default false).
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  // Degrees per second.
  float motorSpeed() const { return motorSpeed_; }
  void SetMotorSpeed(float degreesPerSecond);
  // Newton metres.
  float maxMotorTorque() const { return maxMotorTorque_; }
  void SetMaxMotorTorque(float torque);

  // Keeps the angle turned since the joint was made between lowerAngle and upperAngle.
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  float lowerAngle() const { return lowerAngle_; }
  float upperAngle() const { return upperAngle_; }
  // A lower bound above the upper one is refused with a warning.
  void SetLimits(float lowerDegrees, float upperDegrees);

  // File fields: connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor,
  // enableCollision, useMotor, motorSpeed, maxMotorTorque, useLimits, lowerAngle, upperAngle.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldState;

  void Build();
  void Release();
  void Rebuild();
  void ApplyMotorAndLimits();
  // The world destroyed the joint with one of its bodies.
  void OnJointLost();

  Ref<Rigidbody2D> connectedBody_;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  bool useMotor_ = false;
  float motorSpeed_ = 0.0f;
  float maxMotorTorque_ = PhysicsSettings::kMaxMotorTorque;
  bool useLimits_ = false;
  float lowerAngle_ = 0.0f;
  float upperAngle_ = 359.0f;

  b2Joint* joint_ = nullptr;
  Rigidbody2D* ownBody_ = nullptr;  // the bodies the joint was made between; valid while joint_ is
  Rigidbody2D* otherBody_ = nullptr;
  bool orphaned_ = false;  // its connected body was destroyed
  bool problemReported_ = false;
};

}  // namespace ink
