#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/internal/ContactTracker.h"

namespace ink {

class AreaEffector2D;
class Collider2D;
class Rigidbody2D;
class Transform;

// Box2D's side of a PhysicsWorld: the b2World, the static body that every collider without a
// Rigidbody2D hangs on, the contact tracker and the lists of what takes part. Components register
// while they are in the simulation and leave before they go, so the raw pointers here are never
// stale.
class WorldState {
 public:
  WorldState();
  ~WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  b2World& world() { return world_; }
  b2Body* ground() const { return ground_; }
  // The fixed body joints pinned to the world hang from. It is not the ground body: Box2D skips
  // contacts between jointed bodies, and a pinned plank must still strike the colliders without
  // bodies of their own that the ground body carries.
  b2Body* anchor() const { return anchor_; }

  // One step of `dt` seconds, with everything before and after it (see PhysicsWorld).
  void Step(float dt);

  // A body's part in the walks of every step. The slots lie in one array, so a walk over
  // thousands of bodies reads it, their transforms and Box2D's bodies, and a component only when
  // something happened to it.
  struct BodySlot {
    Rigidbody2D* rb;
    b2Body* body;
    Transform* transform;
    unsigned synced;   // the transform's version when the body was last placed from it or wrote it
    // The transform's version just after the body last wrote its place to it: while it still has
    // it, the colliders on the body's object are where they were on the body.
    unsigned written;
    // Attached colliders on objects below the body's: each write moves their transforms too.
    int collidersBelow;
  };

  // Registered bodies have a Box2D body; their slots stay valid until the next body joins or
  // leaves.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  BodySlot& slot(const Rigidbody2D& body);
  // Moves the body to its transform when the transform was changed from outside.
  void SyncFromTransform(BodySlot& s);
  // A body with a MovePosition target for the next step; it leaves once the step has moved it,
  // or with its Box2D body.
  void AddMover(Rigidbody2D& body);
  void RemoveMover(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddAreaEffector(AreaEffector2D& effector);
  void RemoveAreaEffector(AreaEffector2D& effector);
  // A collider of this world has been given a surface effector.
  void AddSurface() { contacts_.UseSurfaces(); }

 private:
  // The collision matrix, for Box2D (whose own filter has only 16 categories).
  class LayerFilter final : public b2ContactFilter {
   public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };
  // Clears a joint that Box2D destroys with one of its bodies.
  class JointJanitor final : public b2DestructionListener {
   public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
  };

  void SyncPlacements();
  void WriteBack();
  // Writes the body's place to its transform after a step (when it is awake), or, repairing, when
  // the transform was moved by another body's write since.
  void WriteToTransform(BodySlot& s, bool repairOnly);
  void FindNewContacts();

  b2World world_;
  b2Body* ground_ = nullptr;
  b2Body* anchor_ = nullptr;
  ContactTracker contacts_;
  LayerFilter filter_;
  JointJanitor janitor_;
  std::vector<BodySlot> bodies_;
  std::vector<Rigidbody2D*> movers_;  // bodies with a MovePosition target for the next step
  // Colliders that are not on their body's own object (static ones, and those on objects below a
  // body): each step looks at their transforms. The rest are looked at through their body.
  std::vector<Collider2D*> loose_;
  // Kept between steps to save allocating: the bodies whose transforms changed since their own
  // last write and the colliders to attach afresh (SyncPlacements), the bodies under a parent and
  // the kinematic bodies in play (WriteBack).
  std::vector<Rigidbody2D*> changed_;
  std::vector<Collider2D*> moved_;
  std::vector<BodySlot*> nested_;
  std::vector<Rigidbody2D*> kinematic_;
  std::vector<AreaEffector2D*> areas_;
  unsigned matrixVersion_ = 0;
};

}  // namespace ink
