#include "engine/physics/internal/WorldState.h"

#include "engine/core/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/B2Convert.h"

namespace ink {

namespace {

// Keeps each component's slot in its list, so leaving is O(1).
template <class T>
void Enlist(std::vector<T*>& list, T& item, int& index) {
  if (index >= 0) return;
  index = static_cast<int>(list.size());
  list.push_back(&item);
}

// Visits every item of `list`, asking early for the memory that the visits a few items on will
// read: `ahead(item)` besides the item itself. Components and their transforms lie all over the
// heap, so a walk over thousands of bodies would otherwise wait on memory at every one.
template <class T, class Ahead, class Visit>
void Walk(const std::vector<T*>& list, Ahead ahead, Visit visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8]);
    if (i + 4 < list.size()) __builtin_prefetch(ahead(*list[i + 4]));
    visit(*list[i]);
  }
}

template <class T, class Slot>
void Unlist(std::vector<T*>& list, int& index, Slot slot) {
  if (index < 0) return;
  T* last = list.back();
  list[static_cast<size_t>(index)] = last;
  slot(*last) = index;
  list.pop_back();
  index = -1;
}

}  // namespace

WorldState::WorldState() : world_(detail::ToB2(PhysicsSettings::kGravity)) {
  world_.SetContactListener(&contacts_);
  world_.SetContactFilter(&filter_);
  world_.SetDestructionListener(&janitor_);
  b2BodyDef def;
  def.type = b2_staticBody;
  ground_ = world_.CreateBody(&def);
  matrixVersion_ = Physics2D::layerMatrixVersion();
}

WorldState::~WorldState() {
  // Every component has left by now (the scene destroys its objects before its systems).
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

bool WorldState::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = detail::ColliderOf(a);
  Collider2D* cb = detail::ColliderOf(b);
  return ca && cb && !Physics2D::GetIgnoreLayerCollision(ca->layer_, cb->layer_);
}

void WorldState::JointJanitor::SayGoodbye(b2Joint* joint) {
  if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->OnJointLost();
}

void WorldState::AddBody(Rigidbody2D& body) { Enlist(bodies_, body, body.index_); }
void WorldState::RemoveBody(Rigidbody2D& body) {
  Unlist(bodies_, body.index_, [](Rigidbody2D& b) -> int& { return b.index_; });
}
void WorldState::AddCollider(Collider2D& collider) {
  Rigidbody2D* rb = collider.rigidbody_;
  if (!rb || rb->transform_ != collider.transform_) Enlist(loose_, collider, collider.index_);
}
void WorldState::RemoveCollider(Collider2D& collider) {
  Unlist(loose_, collider.index_, [](Collider2D& c) -> int& { return c.index_; });
}
void WorldState::AddAreaEffector(AreaEffector2D& effector) { Enlist(areas_, effector, effector.index_); }
void WorldState::RemoveAreaEffector(AreaEffector2D& effector) {
  Unlist(areas_, effector.index_, [](AreaEffector2D& e) -> int& { return e.index_; });
}

void WorldState::Step(float dt) {
  if (matrixVersion_ != Physics2D::layerMatrixVersion()) {
    matrixVersion_ = Physics2D::layerMatrixVersion();
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
  }
  SyncPlacements();
  for (Rigidbody2D* rb : bodies_) rb->BeginMove(dt);
  for (AreaEffector2D* area : areas_) area->Apply();
  FindNewContacts();
  world_.Step(dt, PhysicsSettings::kVelocityIterations, PhysicsSettings::kPositionIterations);
  WriteBack();
  contacts_.FindKinematicTriggers(world_, kinematic_);
  contacts_.Dispatch();
}

void WorldState::SyncPlacements() {
  changed_.clear();
  moved_.clear();
  // A body's own writes move the colliders on its object without changing their place on it, so
  // they need a look only once the transform was changed from outside since.
  Walk(bodies_, [](Rigidbody2D& rb) { return rb.transform_; }, [this](Rigidbody2D& rb) {
    rb.SyncFromTransform();
    if (rb.transform_->version() != rb.writtenVersion_) changed_.push_back(&rb);
  });
  for (Rigidbody2D* rb : changed_) {
    for (Collider2D* c : rb->colliders_) {
      if (c->transform_ == rb->transform_ && !c->SyncPlacement()) moved_.push_back(c);
    }
  }
  Walk(loose_, [](Collider2D& c) { return c.transform_; }, [this](Collider2D& c) {
    if (!c.SyncPlacement()) moved_.push_back(&c);
  });
  // Re-parented under another body (or out from under one): attach afresh.
  for (Collider2D* c : moved_) {
    c->Detach();
    c->Attach();
  }
}

void WorldState::FindNewContacts() {
  // Box2D pairs up proxies that moved since the last step (teleports, new fixtures, changed body
  // types) only at the end of the next step. Doing it now lets their contacts begin within this
  // step, so a contact that was only rebuilt is never seen to end.
  const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
}

void WorldState::WriteBack() {
  nested_.clear();
  kinematic_.clear();
  // One walk over the bodies, each touched once: the move's velocity is put back with the write,
  // and the kinematic bodies are picked out for the trigger search.
  Walk(bodies_, [](Rigidbody2D& rb) { return rb.transform_; }, [this](Rigidbody2D& rb) {
    rb.EndMove();
    rb.WriteToTransform(false);
    if (rb.transform_->parent()) nested_.push_back(&rb);
    if (rb.body_->GetType() == b2_kinematicBody && rb.isActiveAndEnabled()) kinematic_.push_back(&rb);
  });
  // A body under another body's object was moved by that write: put it back where it is. Only a
  // body with a parent can have been.
  for (Rigidbody2D* rb : nested_) rb->WriteToTransform(true);
}

}  // namespace ink
