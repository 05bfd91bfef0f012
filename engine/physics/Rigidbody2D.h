#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldRef.h"
#include "engine/math/Vector2.h"

class b2Body;
struct b2Vec2;

namespace ink {

class Collider2D;
class PhysicsWorld;

// How a body moves: pushed by forces and contacts, moved only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
inline constexpr EnumEntry kRigidbodyType2DNames[] = {{0, "Dynamic"}, {1, "Kinematic"}, {2, "Static"}};
constexpr std::span<const EnumEntry> EnumNames(RigidbodyType2D) { return kRigidbodyType2DNames; }

// Whether AddForce pushes over the coming step (newtons) or changes momentum at once (N·s).
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A simulated body. Its colliders are the Collider2D components on its object and on children
// without a body of their own. Needs a PhysicsWorld in its scene.
//
// The body and the transform stay in step: setting the object's transform moves (teleports) the
// body before the next physics step, velocity unchanged; after each step the body's place is
// written to the transform. A deactivated object's body leaves the simulation and returns, as it
// was, when the object is activated again. Nothing here may be called from inside Box2D. Places
// beyond PhysicsSettings::kMaxCoordinate and gravity scales beyond kMaxGravityScale are refused
// with a message, as are values that are not numbers.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  // Switchable at any time. Contacts that still collide afterwards (with dynamic bodies) are not
  // reported again; kinematic and static bodies do not collide with static ones.
  void SetBodyType(RigidbodyType2D type);

  // World units per second.
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // The body's origin (its object's position) in world units; setting it moves body and transform.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  // Degrees, counter-clockwise; setting it turns body and transform.
  float rotation() const;
  void SetRotation(float degrees);
  // Moves to `p` during the next step, sweeping through what lies between (for kinematic bodies:
  // pushing dynamic ones). Velocity is unchanged afterwards. Box2D moves a body at most 2 world
  // units per step.
  void MovePosition(Vector2 p);

  // Kilograms. Until set, the colliders' area at density 1 (triggers weigh nothing, a body without
  // solid colliders weighs 1). Setting keeps the colliders' mass distribution; 0 returns to that.
  float mass() const;
  void SetMass(float kilograms);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Linear and angular damping, per second (0 for none).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // Force in newtons at the centre of mass, or an impulse in N·s.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Force or impulse at a world point (world units), which may also turn the body.
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);

  // A resting body sleeps until something touches or moves it.
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  // File fields: bodyType, mass, gravityScale, drag, angularDrag, freezeRotation.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class ContactTracker;
  friend class HingeJoint2D;
  friend class WorldState;

  // The Box2D body, created on first need (a collider or joint may ask before OnEnable); null
  // without a PhysicsWorld.
  b2Body* EnsureBody();
  void ReleaseBody();
  // The transform's place for Box2D; false (with an error) when it is not a finite one.
  bool PlaceFromTransform(b2Vec2& position, float& angle);
  // Moves the body to the transform when the transform was changed from outside.
  void SyncFromTransform();
  // Applies a MovePosition target as this step's velocity, and restores the velocity after.
  void BeginMove(float dt);
  void EndMove();
  // Recomputes mass and inertia after colliders or settings changed.
  void RefreshMass();
  void ApplySettings();
  void Attach(Collider2D& c);
  void Detach(Collider2D& c);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float massOverride_ = 0.0f;  // 0: from the colliders
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  Vector2 velocity_;              // kept while there is no Box2D body
  float angularVelocity_ = 0.0f;  // degrees per second, likewise

  PhysicsWorld* world_ = nullptr;  // the scene's world; it outlives every component of the scene
  b2Body* body_ = nullptr;
  // Its object's transform: set with body_; it lives as long as this component.
  Transform* transform_ = nullptr;
  // The world's slot for this body while it has one, with what each step reads and writes.
  int index_ = -1;
  bool moving_ = false;  // a MovePosition target waits (the world lists the body once it has one)
  Vector2 moveTarget_;
  Vector2 velocityBeforeMove_;
  bool missingWorldReported_ = false;
  std::vector<Collider2D*> colliders_;  // attached to this body; they detach before they go
};

}  // namespace ink
