/*
 * Turns the component's stored settings into a Box2D revolute joint and keeps the two in step.
 * OnEnable builds the joint, and OnDisable or the destructor releases it. Setters for the bodies,
 * anchors and collision flag rebuild it, while motor and limit setters adjust the live joint.
 * Settings outlive the joint, and the next Build applies them. When Box2D drops the joint along
 * with a body, OnJointLost forgets the pointer so that Release does not destroy it twice.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

using detail::ToB2;

INK_REGISTER_COMPONENT(HingeJoint2D)

HingeJoint2D::~HingeJoint2D() { Release(); }

void HingeJoint2D::Reflect(FieldVisitor& v) {
  v.Field("connectedBody", connectedBody_);
  v.Field("anchor", anchor_);
  v.Field("connectedAnchor", connectedAnchor_);
  v.Field("autoConfigureConnectedAnchor", autoConfigure_);
  v.Field("enableCollision", enableCollision_);
  v.Field("useMotor", useMotor_);
  v.Field("motorSpeed", motorSpeed_);
  v.Field("maxMotorTorque", maxMotorTorque_);
  v.Field("useLimits", useLimits_);
  v.Field("lowerAngle", lowerAngle_);
  v.Field("upperAngle", upperAngle_);
}

void HingeJoint2D::OnEnable() { Build(); }

void HingeJoint2D::OnDisable() { Release(); }

// Returns early while a joint exists, so Rebuild has to release first. The first problem logged
// silences later ones, here and in ApplyMotorAndLimits, since both share problemReported_.
void HingeJoint2D::Build() {
  if (joint_ || orphaned_ || !isActiveAndEnabled()) return;
  auto report = [&](std::string_view problem) {
    if (!problemReported_) Log::Error("HingeJoint2D on '{}': {}; the joint does nothing", name(), problem);
    problemReported_ = true;
  };
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own) return report("it needs a Rigidbody2D on the same object");
  Rigidbody2D* other = connectedBody_.get();
  if (other == own) return report("it is connected to its own body");
  b2Body* bodyB = own->EnsureBody();
  // A Box2D joint needs two bodies, so without a connected one the world's anchor body stands in.
  b2Body* bodyA = other ? other->EnsureBody() : (own->world_ ? own->world_->state().anchor() : nullptr);
  if (!bodyA || !bodyB) return;
  // Bodies must stand where their transforms are for the anchors to meet.
  own->SyncFromTransform();
  if (other) other->SyncFromTransform();
  Vector2 worldAnchor = transform().TransformPoint(anchor_).xy();
  if (autoConfigure_) {
    // With an unturned, unscaled connected object at (10, 0) and the pin at (12, 1), this stores
    // (2, 1). It overwrites a connected anchor set by hand.
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(worldAnchor).xy() : worldAnchor;
  }
  Vector2 worldConnected = other ? other->transform().TransformPoint(connectedAnchor_).xy() : connectedAnchor_;
  if (!PhysicsSettings::WithinWorld(worldAnchor) || !PhysicsSettings::WithinWorld(worldConnected)) {
    return report(fmt::format("its anchors ({}, {}) and ({}, {}) are not both within {} of the origin", worldAnchor.x,
                              worldAnchor.y, worldConnected.x, worldConnected.y, PhysicsSettings::kMaxCoordinate));
  }
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  // Box2D bodies carry no scale, so the anchors go through world space, where the object's scale
  // is already applied, and not straight from local units.
  def.localAnchorA = bodyA->GetLocalPoint(ToB2(worldConnected));
  def.localAnchorB = bodyB->GetLocalPoint(ToB2(worldAnchor));
  // The present angle between the bodies becomes the zero of the limits: with body B at 90 degrees
  // and A at 30, limits of -10 to 10 allow 50 to 70. A rebuild starts the count afresh.
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.collideConnected = enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = own->world_->state().world().CreateJoint(&def);
  ownBody_ = own;
  otherBody_ = other;
  ApplyMotorAndLimits();
}

void HingeJoint2D::Release() {
  if (!joint_) return;
  // Cleared before the destroy call, so joint_ does not name a joint that is going away.
  b2Joint* doomed = joint_;
  joint_ = nullptr;
  ownBody_->world_->state().world().DestroyJoint(doomed);
}

void HingeJoint2D::OnJointLost() {
  // Box2D is destroying it with one of the bodies; a destroyed connected body reads empty.
  joint_ = nullptr;
  // A null body_ shows that the connected body is the one going. When it is this object's own
  // body, orphaned_ stays false and a later Build may make the joint again.
  if (otherBody_ && !otherBody_->body_) {
    connectedBody_.reset();
    orphaned_ = true;  // stays out until it is given another body
  }
}

void HingeJoint2D::Rebuild() {
  Release();
  Build();
}

void HingeJoint2D::ApplyMotorAndLimits() {
  if (!joint_) return;
  auto* revolute = static_cast<b2RevoluteJoint*>(joint_);
  // File values arrive unchecked; Box2D must only see sane ones.
  auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
  float lower = finite(lowerAngle_, 0.0f), upper = finite(upperAngle_, 0.0f);
  // Box2D asserts that the lower limit is not above the upper. Stored angles of 30 and -30 are
  // applied as -30 and 30, while the fields keep what they held.
  if (lower > upper) {
    if (!problemReported_) {
      Log::Warning("HingeJoint2D on '{}': lower angle {} above upper angle {}; swapped", name(), lower, upper);
    }
    problemReported_ = true;
    std::swap(lower, upper);
  }
  revolute->EnableMotor(useMotor_);
  revolute->SetMotorSpeed(finite(motorSpeed_, 0.0f) * Mathf::Deg2Rad);
  revolute->SetMaxMotorTorque(std::max(0.0f, finite(maxMotorTorque_, 0.0f)));
  revolute->EnableLimit(useLimits_);
  revolute->SetLimits(lower * Mathf::Deg2Rad, upper * Mathf::Deg2Rad);
  // A body asleep would not feel a motor switched on.
  joint_->GetBodyA()->SetAwake(joint_->GetBodyA()->GetType() != b2_staticBody);
  joint_->GetBodyB()->SetAwake(joint_->GetBodyB()->GetType() != b2_staticBody);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  // Must come before Rebuild, whose Build returns early while this is set. Passing null, for the
  // world, lifts the block too.
  orphaned_ = false;
  Rebuild();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigure_ = value;
  Rebuild();
}

void HingeJoint2D::SetEnableCollision(bool value) {
  enableCollision_ = value;
  Rebuild();
}

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  motorSpeed_ = degreesPerSecond;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
  if (!std::isfinite(torque) || torque < 0.0f) {
    Log::Warning("HingeJoint2D on '{}': motor torque {} refused (must be 0 or more)", name(), torque);
    return;
  }
  maxMotorTorque_ = torque;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool value) {
  useLimits_ = value;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
  // Negated so that NaN, which fails every ordered comparison, is refused as well.
  if (!(lowerDegrees <= upperDegrees)) {
    Log::Warning("HingeJoint2D on '{}': limits {} to {} refused (lower above upper)", name(), lowerDegrees,
                 upperDegrees);
    return;
  }
  lowerAngle_ = lowerDegrees;
  upperAngle_ = upperDegrees;
  ApplyMotorAndLimits();
}

}  // namespace ink
