/*
 * Ties the component's settings and its transform to a Box2D body that is created on first need
 * and given up in ReleaseBody. The settings are kept in fields and passed on when a body exists,
 * so EnsureBody can start a new body from them. Colliders come and go through Attach and Detach,
 * which recompute the mass. MovePosition only records a target: BeginMove turns it into a velocity
 * for one step and EndMove puts the old velocity back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

using detail::FromB2;
using detail::ToB2;

INK_REGISTER_COMPONENT(Rigidbody2D)

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// A gravity scale Box2D can take, or `fallback` with a warning.
float SaneGravityScale(float value, float fallback, const std::string& object) {
  // NaN fails this comparison as well and so takes the fallback.
  if (std::fabs(value) <= PhysicsSettings::kMaxGravityScale) return value;
  Log::Warning("Rigidbody2D on '{}': gravity scale {} refused (must be a number within {} of 0)", object, value,
               PhysicsSettings::kMaxGravityScale);
  return fallback;
}

// A finite, non-negative number, or `fallback` with a warning naming the setting.
float Sane(float value, float fallback, const char* what, const std::string& object) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  Log::Warning("Rigidbody2D on '{}': {} {} refused (must be a finite number, 0 or more)", object, what, value);
  return fallback;
}

}  // namespace

// Does nothing when OnDestroy has already released the body.
Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

void Rigidbody2D::Reflect(FieldVisitor& v) {
  v.Field("bodyType", bodyType_);
  v.Field("mass", massOverride_);
  v.Field("gravityScale", gravityScale_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("freezeRotation", freezeRotation_);
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  if (!world_) world_ = scene().GetSystem<PhysicsWorld>();
  if (!world_) {
    if (!missingWorldReported_) {
      Log::Error("Rigidbody2D on '{}': scene '{}' has no PhysicsWorld, so the body is not simulated", name(),
                 scene().name());
      // Keeps the error to one per component; world_ stays null, so later calls still look for a
      // world.
      missingWorldReported_ = true;
    }
    return nullptr;
  }
  b2BodyDef def;
  def.type = ToB2(bodyType_);
  // When the place is refused, the definition keeps Box2D's defaults, the origin and angle 0, and
  // the body is still created.
  PlaceFromTransform(def.position, def.angle);
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
  // A collider or joint may ask for the body while the object is inactive; it then starts disabled
  // and OnEnable switches it on.
  def.enabled = gameObject().activeInHierarchy();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->state().world().CreateBody(&def);
  transform_ = &transform();
  world_->state().AddBody(*this);
  // A MovePosition made before the body existed only set moving_, so the world learns of it here.
  if (moving_) world_->state().AddMover(*this);
  ApplySettings();
  return body_;
}

bool Rigidbody2D::PlaceFromTransform(b2Vec2& position, float& angle) {
  Vector2 p = transform().position().xy();
  float degrees = transform().rotation();
  if (!PhysicsSettings::WithinWorld(p) || !std::isfinite(degrees)) {
    Log::Error("Rigidbody2D on '{}': its transform ({}, {}) at {} degrees is not a place within {} of the origin; "
               "the body stays put",
               name(), p.x, p.y, degrees, PhysicsSettings::kMaxCoordinate);
    return false;
  }
  position = ToB2(p);
  angle = degrees * Mathf::Deg2Rad;
  return true;
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  // A copy, because detaching erases entries from colliders_ and would upset a loop over it.
  std::vector<Collider2D*> attached = colliders_;
  for (Collider2D* c : attached) c->Detach();
  // Read while body_ is still set, so these are the live values; a body created later by
  // EnsureBody starts with them.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  b2Body* doomed = body_;
  // Cleared before DestroyBody, so whatever reaches this component during the destruction finds no
  // body.
  body_ = nullptr;
  world_->state().RemoveBody(*this);
  world_->state().world().DestroyBody(doomed);  // joints on it say goodbye to their components
  // Colliders that stay (this component alone was removed) find their new body, or go static.
  for (Collider2D* c : attached) {
    if (c->isActiveAndEnabled() && !c->gameObject().isDestroyPending()) c->Attach();
  }
}

void Rigidbody2D::OnEnable() {
  if (!EnsureBody()) return;
  body_->SetEnabled(true);
  // Colliders below that woke before this body did hang on the static body or a body above.
  for (Collider2D* c : GetComponentsInChildren<Collider2D>()) {
    // Only colliders already attached elsewhere are moved, and only when FindBody now names this
    // body; a child that belongs to another body stays there.
    if (c->body_ && c->rigidbody_ != this && c->FindBody() == this) {
      c->Detach();
      c->Attach();
    }
  }
}

void Rigidbody2D::OnDisable() {
  // A target still waiting is dropped, so the body does not jump to it when enabled again.
  moving_ = false;
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { ReleaseBody(); }

// The fallbacks here are the fields' initial values, since the field itself may hold the bad
// number; the setters fall back to the current value instead. RefreshMass comes last because Box2D
// recomputes the mass from the weightless fixtures when the fixed rotation changes.
void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  // Files set these fields directly; Box2D must only see sane values.
  gravityScale_ = SaneGravityScale(gravityScale_, 1.0f, name());
  drag_ = Sane(drag_, 0.0f, "drag", name());
  angularDrag_ = Sane(angularDrag_, 0.05f, "angular drag", name());
  massOverride_ = Sane(massOverride_, 0.0f, "mass", name());
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(freezeRotation_);
  RefreshMass();
}

void Rigidbody2D::RefreshMass() {
  // Static and kinematic bodies have no mass in Box2D, so there is nothing to set.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D's fixtures weigh nothing; the mass comes from the solid colliders at PhysicsSettings'
  // density, scaled to the set mass if there is one.
  float m = 0.0f, inertia = 0.0f;
  b2Vec2 weighted(0.0f, 0.0f);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    f->GetShape()->ComputeMass(&md, PhysicsSettings::kDensity);
    m += md.mass;
    weighted += md.mass * md.center;
    // Box2D gives each shape's inertia about the body's origin, so the values can simply be added
    // up.
    inertia += md.I;
  }
  b2MassData data;
  data.center = m > 0.0f ? (1.0f / m) * weighted : b2Vec2(0.0f, 0.0f);
  // Moves the inertia from the origin to the centre of mass. A 2 by 1 box centred at (3, 0) has
  // mass 2 and inertia 18.83 about the origin; less 2·9 that is 0.83. The max catches a small
  // negative result from rounding.
  float central = m > 0.0f ? std::max(0.0f, inertia - m * b2Dot(data.center, data.center)) : 0.0f;
  data.mass = massOverride_ > 0.0f ? massOverride_ : (m > 0.0f ? m : 1.0f);
  // Inertia grows in step with mass: if the box of mass 2 is set to 6, its 0.83 becomes 2.5. With
  // the shift of 6·9 = 54, Box2D is handed 56.5.
  if (m > 0.0f) central *= data.mass / m;
  // Box2D takes inertia about the origin and subtracts m·|c|² again: keep that difference positive.
  float shift = data.mass * b2Dot(data.center, data.center);
  data.I = central > 0.0f ? central + shift : 0.0f;
  // When the centre is far from the origin, a small central inertia can vanish in the sum through
  // rounding. The next float above shift keeps the difference positive; the second argument only
  // gives the direction, and its + 1 keeps it upward when shift is 0.
  if (data.I > 0.0f && !(data.I - shift > 0.0f)) data.I = std::nextafter(shift, 2.0f * shift + 1.0f);
  body_->SetMassData(&data);
}

void Rigidbody2D::Attach(Collider2D& c) {
  // Colliders attach only to a body in the world, and leave before it does.
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) {
    colliders_.push_back(&c);
    // collidersBelow counts the attached colliders that sit on other objects than the body's own.
    // It is raised only for a new entry, so attaching twice does not count twice.
    if (c.transform_ != transform_) ++world_->state().slot(*this).collidersBelow;
  }
  RefreshMass();
}

void Rigidbody2D::Detach(Collider2D& c) {
  // The count goes down only if the collider was really in the list, which keeps it matched to
  // Attach.
  if (std::erase(colliders_, &c) > 0 && c.transform_ != transform_) --world_->state().slot(*this).collidersBelow;
  RefreshMass();
}

void Rigidbody2D::SyncFromTransform() {
  if (body_) world_->state().SyncFromTransform(world_->state().slot(*this));
}

void Rigidbody2D::BeginMove(float dt) {
  if (!moving_ || !body_) return;
  // Box2D does not move static bodies by velocity, so the target is set directly. Clearing moving_
  // makes the EndMove that follows do nothing.
  if (body_->GetType() == b2_staticBody) {
    body_->SetTransform(ToB2(moveTarget_), body_->GetAngle());
    moving_ = false;
    return;
  }
  velocityBeforeMove_ = velocity();
  // The velocity that covers the whole way in one step: 0.5 units with a dt of 0.02 gives 25 units
  // per second.
  body_->SetLinearVelocity(ToB2((moveTarget_ - position()) / dt));
  body_->SetAwake(true);
}

void Rigidbody2D::EndMove() {
  if (!moving_ || !body_) return;
  moving_ = false;
  body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // SetType makes Box2D recompute the mass from its weightless fixtures, so the mass has to be set
  // again.
  ApplySettings();
}

// Forces and contacts change only the body's velocity, so the field counts only while there is no
// body.
Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    Log::Warning("Rigidbody2D on '{}': velocity ({}, {}) refused", name(), v.x, v.y);
    return;
  }
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }

void Rigidbody2D::SetPosition(Vector2 p) {
  Vector3 old = transform().position();
  // The transform is written first and the body follows it; z is kept because physics knows only x
  // and y. Without a body the transform is enough, as EnsureBody reads it.
  transform().SetPosition({p.x, p.y, old.z});
  SyncFromTransform();
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
  transform().SetRotation(degrees);
  SyncFromTransform();
}

void Rigidbody2D::MovePosition(Vector2 p) {
  if (!PhysicsSettings::WithinWorld(p)) {
    Log::Warning("Rigidbody2D on '{}': move to ({}, {}) refused (farther than {} from the origin)", name(), p.x, p.y,
                 PhysicsSettings::kMaxCoordinate);
    return;
  }
  // Without a body only the target is kept, and EnsureBody lists the mover later. A second call
  // before the step replaces the first target.
  if (body_) world_->state().AddMover(*this);
  moving_ = true;
  moveTarget_ = p;
}

float Rigidbody2D::mass() const {
  // Only a dynamic body has a mass in Box2D; otherwise this gives the set mass, or 0 when none is
  // set.
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return massOverride_ > 0.0f ? massOverride_ : 0.0f;
}

void Rigidbody2D::SetMass(float kilograms) {
  // A refused value keeps the current mass. 0 is accepted and makes RefreshMass use the colliders'
  // mass again.
  massOverride_ = Sane(kilograms, massOverride_, "mass", name());
  RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = SaneGravityScale(scale, gravityScale_, name());
  if (body_) body_->SetGravityScale(gravityScale_);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = Sane(drag, drag_, "drag", name());
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = Sane(drag, angularDrag_, "angular drag", name());
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // Changing the fixed rotation resets the body's mass in Box2D, so it is computed anew.
  RefreshMass();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Without a body the force is dropped, not saved for later.
  if (!body_ || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (mode == ForceMode2D::Impulse) {
    // The last argument wakes a sleeping body, which would otherwise ignore the push.
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
  if (!body_ || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (!PhysicsSettings::WithinWorld(at)) {
    Log::Warning("Rigidbody2D on '{}': force at ({}, {}) refused (farther than {} from the origin)", name(), at.x, at.y,
                 PhysicsSettings::kMaxCoordinate);
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
  } else {
    body_->ApplyForce(ToB2(force), ToB2(at), true);
  }
}

// A missing body and a static one both count as awake.
bool Rigidbody2D::IsSleeping() const { return body_ && body_->GetType() != b2_staticBody && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_ && body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

}  // namespace ink
