#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace ink {

class Collider2D;
class Rigidbody2D;

// Follows which pairs of colliders touch and reports the changes after each step. Box2D's
// callbacks only count: a pair touches while any of its fixture pairs does, and the first begin
// since the last report keeps how they met. Dispatch then compares each changed pair with what was
// last reported, so a contact that Box2D ends and begins again within one step (a body changing
// type, a collider reshaped or moved) is not reported at all.
//
// Box2D makes no contacts between two bodies that are not dynamic; triggers must still see a
// kinematic body, so those overlaps are looked for separately after each step.
class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Runs surface effectors: the contact's tangent speed for this step.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  // From now on PreSolve looks for surface effectors. Until a world has one, every contact's
  // tangent speed is Box2D's 0, and PreSolve, called for every touching contact on every step, has
  // nothing to look at.
  void UseSurfaces() { surfaces_ = true; }

  // Triggers overlapping kinematic bodies, or on them, against static and kinematic colliders:
  // `kinematic` holds the kinematic bodies in play.
  void FindKinematicTriggers(b2World& world, const std::vector<Rigidbody2D*>& kinematic);
  // Calls the handlers for every pair that began or ended since the last call.
  void Dispatch();

 private:
  struct Pair {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    int touching = 0;      // Box2D contacts of the pair that touch now
    bool kinematic = false;  // overlapping as found by FindKinematicTriggers
    unsigned kinematicStep = 0;
    bool began = false;    // began since the last dispatch
    bool reported = false;  // its enter was reported and its exit not yet
    bool dirty = false;
    bool trigger = false;
    Vector2 relativeVelocity;  // of b relative to a, as they met
    std::array<ContactPoint2D, 2> points{};  // normals from a toward b
    int pointCount = 0;
  };
  struct Event {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool enter;
    bool trigger;
    Vector2 relativeVelocity;
    std::array<ContactPoint2D, 2> points;
    int pointCount;
  };

  Pair& PairOf(Collider2D& a, Collider2D& b, uint64_t& key);
  void MarkDirty(uint64_t key, Pair& pair);
  void Capture(Pair& pair, b2Contact& contact, Collider2D& a);
  static void Deliver(const Event& e, Collider2D& self, Collider2D& other, float side);

  std::unordered_map<uint64_t, Pair> pairs_;
  std::vector<uint64_t> dirty_;
  std::vector<uint64_t> kinematicPairs_;  // found overlapping by the last search
  unsigned kinematicStep_ = 0;
  bool surfaces_ = false;
};

}  // namespace ink
