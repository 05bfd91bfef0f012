#include "engine/physics/internal/WorldState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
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
// heap, so a walk over thousands of them would otherwise wait on memory at every one.
template <class T, class Ahead, class Visit>
void Walk(const std::vector<T*>& list, Ahead ahead, Visit visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8]);
    if (i + 4 < list.size()) __builtin_prefetch(ahead(*list[i + 4]));
    visit(*list[i]);
  }
}

// Asks for every cache line of `object`: the fields a walk reads are spread over all of them.
template <class T>
void PrefetchWhole(const T* object) {
  const char* bytes = reinterpret_cast<const char*>(object);
  for (size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
}

// Visits every body slot, asking a few slots ahead for the transform and the Box2D body.
template <class Visit>
void WalkSlots(std::vector<WorldState::BodySlot>& slots, Visit visit) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i + 4 < slots.size()) {
      PrefetchWhole(slots[i + 4].transform);
      __builtin_prefetch(slots[i + 4].body);
    }
    visit(slots[i]);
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
  anchor_ = world_.CreateBody(&def);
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

void WorldState::AddBody(Rigidbody2D& body) {
  if (body.index_ >= 0) return;
  body.index_ = static_cast<int>(bodies_.size());
  bodies_.push_back({&body, body.body_, body.transform_, body.transform_->version(), 0, 0});
}

void WorldState::RemoveBody(Rigidbody2D& body) {
  if (body.index_ < 0) return;
  RemoveMover(body);
  BodySlot& hole = bodies_[static_cast<size_t>(body.index_)];
  hole = bodies_.back();
  hole.rb->index_ = body.index_;
  bodies_.pop_back();
  body.index_ = -1;
}

WorldState::BodySlot& WorldState::slot(const Rigidbody2D& body) { return bodies_[static_cast<size_t>(body.index_)]; }

void WorldState::AddMover(Rigidbody2D& body) {
  if (std::find(movers_.begin(), movers_.end(), &body) == movers_.end()) movers_.push_back(&body);
}

void WorldState::RemoveMover(Rigidbody2D& body) { std::erase(movers_, &body); }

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
  // In the order of the bodies, as a walk over all of them would move them.
  std::sort(movers_.begin(), movers_.end(), [](Rigidbody2D* a, Rigidbody2D* b) { return a->index_ < b->index_; });
  for (Rigidbody2D* rb : movers_) rb->BeginMove(dt);
  for (AreaEffector2D* area : areas_) area->Apply();
  FindNewContacts();
  world_.Step(dt, PhysicsSettings::kVelocityIterations, PhysicsSettings::kPositionIterations);
  for (Rigidbody2D* rb : movers_) rb->EndMove();
  movers_.clear();
  WriteBack();
  contacts_.FindKinematicTriggers(world_, kinematic_);
  contacts_.Dispatch();
}

void WorldState::SyncPlacements() {
  changed_.clear();
  moved_.clear();
  // A body's own writes move the colliders on its object without changing their place on it, so
  // they need a look only once the transform was changed from outside since.
  WalkSlots(bodies_, [this](BodySlot& s) {
    if (s.transform->version() == s.written) return;
    SyncFromTransform(s);
    changed_.push_back(s.rb);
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
  // One walk over the bodies, each touched once: the kinematic bodies are picked out for the
  // trigger search on the way.
  WalkSlots(bodies_, [this](BodySlot& s) {
    WriteToTransform(s, false);
    if (s.transform->parent()) nested_.push_back(&s);
    if (s.body->GetType() == b2_kinematicBody && s.rb->isActiveAndEnabled()) kinematic_.push_back(s.rb);
  });
  // A body under another body's object was moved by that write: put it back where it is. Only a
  // body with a parent can have been.
  for (BodySlot* s : nested_) WriteToTransform(*s, true);
}

void WorldState::SyncFromTransform(BodySlot& s) {
  unsigned version = s.transform->version();
  if (version == s.synced) return;
  s.synced = version;
  b2Vec2 position;
  float angle;
  if (!s.rb->PlaceFromTransform(position, angle)) return;
  s.body->SetTransform(position, angle);
  if (s.body->GetType() != b2_staticBody) s.body->SetAwake(true);
}

void WorldState::WriteToTransform(BodySlot& s, bool repairOnly) {
  b2Body& body = *s.body;
  if (!body.IsEnabled() || body.GetType() == b2_staticBody) return;
  Transform& t = *s.transform;
  if (repairOnly ? t.version() == s.synced : !body.IsAwake()) return;
  // Only the depth is kept: at the root it is the local one, with no world matrix to build for it.
  float z = t.parent() ? t.position().z : t.localPosition().z;
  const b2Vec2& p = body.GetPosition();
  t.SetPositionAndRotation({p.x, p.y, z}, body.GetAngle() * Mathf::Rad2Deg);
  s.synced = s.written = t.version();
  // The colliders moved with the body; their place on it did not change. The step sees that from
  // `written` for those on the body's object, so only the rest need telling.
  if (s.collidersBelow == 0) return;
  for (Collider2D* c : s.rb->colliders_) c->syncedVersion_ = c->transform_->version();
}

}  // namespace ink
