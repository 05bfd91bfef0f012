/*
 * Turns Box2D's contact callbacks into enter and exit calls on collision handlers. BeginContact
 * and EndContact keep a count for a pair of colliders in `pairs_` and queue its key in `dirty_`;
 * FindKinematicTriggers feeds overlaps that Box2D makes no contacts for into the same two
 * containers. Dispatch then settles the queued pairs and calls the handlers, so it has to run
 * after the search for new overlaps to be reported in the same round. PreSolve stands apart: it
 * only sets the belt speed of a contact.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SurfaceEffector2D.h"
#include "engine/physics/internal/B2Convert.h"

namespace ink {

using detail::ColliderOf;
using detail::FromB2;

namespace {

// The smaller ID goes in the high half, so both orders give one key: IDs 7 and 3 make (3 << 32) |
// 7 either way.
uint64_t KeyOf(const Collider2D& a, const Collider2D& b) {
  auto x = static_cast<uint32_t>(a.GetInstanceID()), y = static_cast<uint32_t>(b.GetInstanceID());
  return x < y ? (uint64_t{x} << 32) | y : (uint64_t{y} << 32) | x;
}

Vector2 VelocityOf(const Collider2D& c) {
  Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : Vector2{};
}

}  // namespace

// The first caller fixes which collider is `a`, and later contacts may name the two the other way
// round. Relative velocity and normals are stored in that fixed order, so callers must compare
// their own collider with pair.a before writing them.
ContactTracker::Pair& ContactTracker::PairOf(Collider2D& a, Collider2D& b, uint64_t& key) {
  key = KeyOf(a, b);
  Pair& pair = pairs_[key];
  if (!pair.a) {
    pair.a = &a;
    pair.b = &b;
  }
  return pair;
}

// The flag keeps a key from being queued twice, however often the pair changes before the next
// Dispatch.
void ContactTracker::MarkDirty(uint64_t key, Pair& pair) {
  if (pair.dirty) return;
  pair.dirty = true;
  dirty_.push_back(key);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  uint64_t key;
  Pair& pair = PairOf(*a, *b, key);
  // Counts fixture pairs, not colliders: a collider of two polygons resting on one box gives 2,
  // and losing one of them leaves 1, which is still touching.
  ++pair.touching;
  // A pair already reported keeps its first meeting: if it parts and meets again before Dispatch,
  // nothing is captured anew and no event results.
  if (!pair.reported && !pair.began) {
    pair.began = true;
    // Must be set before Capture, which reads it to decide whether there are contact points.
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Capture(pair, *contact, *a);
  }
  MarkDirty(key, pair);
}

void ContactTracker::Capture(Pair& pair, b2Contact& contact, Collider2D& a) {
  // Called before the solver has run, so these are the velocities of the impact.
  b2Body* bodyA = contact.GetFixtureA()->GetBody();
  b2Body* bodyB = contact.GetFixtureB()->GetBody();
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  int count = pair.trigger ? 0 : contact.GetManifold()->pointCount;
  // Sensors have no manifold, so without points the velocities are compared at the centre of body
  // B.
  b2Vec2 at = count > 0 ? world.points[0] : bodyB->GetWorldCenter();
  // Taken at a point rather than from the bodies' linear velocities, so that spin counts too.
  b2Vec2 relative = bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at);
  // Stored as seen from pair.a, which may be this contact's fixture B.
  float flip = pair.a.get() == &a ? 1.0f : -1.0f;
  pair.relativeVelocity = FromB2(relative) * flip;
  pair.pointCount = count;
  for (int i = 0; i < count; ++i) {
    pair.points[static_cast<size_t>(i)] = {FromB2(world.points[i]), FromB2(world.normal) * flip};
  }
}

// The pair stays in the map even at a count of 0, since Dispatch still needs it to report the
// exit.
void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(KeyOf(*a, *b));
  if (it == pairs_.end()) return;
  if (it->second.touching > 0) --it->second.touching;
  MarkDirty(it->first, it->second);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!surfaces_) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  // The same sign either way round: the solver drives the tangential speed of B relative to A
  // along cross(normal, 1), which runs clockwise around whichever collider is the belt.
  float speed = 0.0f;
  // When both colliders are belts that accept each other, the one on fixture A sets the speed,
  // because it is tried first.
  for (auto [belt, rider] : {std::pair{a, b}, std::pair{b, a}}) {
    SurfaceEffector2D* s = belt->surface_.get();
    if (s && s->isActiveAndEnabled() && s->colliderMask().Contains(rider->gameObject().layer())) {
      speed = s->speed();
      break;
    }
  }
  // Written even when it is 0: a contact keeps its tangent speed between steps, so a belt that was
  // disabled would otherwise go on driving it.
  contact->SetTangentSpeed(speed);
}

// Asks the broad phase for fixtures near those of the kinematic bodies, keeps the ones that truly
// overlap, and stamps their pairs with the number of this search. A pair whose stamp is older than
// the current number has stopped overlapping.
void ContactTracker::FindKinematicTriggers(b2World& world, const std::vector<Rigidbody2D*>& kinematic) {
  struct Query final : b2QueryCallback {
    b2Fixture* self;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* other) override {
      b2Body* own = self->GetBody();
      b2Body* body = other->GetBody();
      // Dynamic partners are Box2D's business; a kinematic pair is looked at from one side only.
      if (body == own || body->GetType() == b2_dynamicBody) return true;
      if (body->GetType() == b2_kinematicBody && body < own) return true;
      // Two solid fixtures are no trigger; at least one must be a sensor.
      if (!self->IsSensor() && !other->IsSensor()) return true;
      // The query compares only bounding boxes, which Box2D also enlarges, so the shapes
      // themselves are tested here.
      if (b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, own->GetTransform(), body->GetTransform())) {
        found.push_back(other);
      }
      return true;
    }
  };
  // Raised before the search, so the first one is number 1 and differs from the 0 of a new pair.
  ++kinematicStep_;
  std::vector<uint64_t> now;
  for (Rigidbody2D* rb : kinematic) {
    for (Collider2D* c : rb->colliders_) {
      for (b2Fixture* f : c->fixtures_) {
        Query q;
        q.self = f;
        world.QueryAABB(&q, f->GetAABB(0));
        for (b2Fixture* other : q.found) {
          Collider2D* o = ColliderOf(other);
          // A box query does not go through Box2D's contact filter, so ignored layers are sorted
          // out by hand.
          if (Physics2D::GetIgnoreLayerCollision(c->gameObject().layer(), o->gameObject().layer())) continue;
          uint64_t key;
          Pair& pair = PairOf(*c, *o, key);
          // Several fixtures of the same two colliders may overlap; the stamp lets the key into
          // `now` once.
          if (pair.kinematicStep == kinematicStep_) continue;
          pair.kinematicStep = kinematicStep_;
          now.push_back(key);
        }
      }
    }
  }
  // Compare with the last search: pairs that started or stopped overlapping are dirty.
  std::vector<uint64_t> both = kinematicPairs_;
  both.insert(both.end(), now.begin(), now.end());
  // A pair found by both searches comes up twice here, which is harmless: once its flag agrees
  // with the stamp it is skipped.
  for (uint64_t key : both) {
    auto it = pairs_.find(key);
    // Dispatch may have erased a pair of the last search because its collider was destroyed.
    if (it == pairs_.end()) continue;
    Pair& pair = it->second;
    bool overlapping = pair.kinematicStep == kinematicStep_;
    if (overlapping == pair.kinematic) continue;
    pair.kinematic = overlapping;
    if (overlapping && !pair.reported && !pair.began) {
      pair.began = true;
      pair.trigger = true;
      pair.relativeVelocity = VelocityOf(*pair.b) - VelocityOf(*pair.a);
      pair.pointCount = 0;
    }
    MarkDirty(key, pair);
  }
  kinematicPairs_ = std::move(now);
}

// Works in two passes: first the queued pairs are settled and their events copied out, then the
// handlers run. No iterator or reference into `pairs_` is held while a handler runs.
void ContactTracker::Dispatch() {
  std::vector<Event> events;
  for (uint64_t key : dirty_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair& p = it->second;
    p.dirty = false;
    bool now = p.touching > 0 || p.kinematic;
    if (!p.a || !p.b) {
      pairs_.erase(it);  // a collider was destroyed: there is no one to tell about it
      continue;
    }
    // A touch that began and ended since the last call has `began` set but `now` false. It passes
    // this test and the next one, so its enter is followed at once by its exit.
    if (!p.reported && (now || p.began)) {
      events.push_back({p.a, p.b, true, p.trigger, p.relativeVelocity, p.points, p.pointCount});
      p.reported = true;
    }
    if (p.reported && !now) {
      events.push_back({p.a, p.b, false, p.trigger, VelocityOf(*p.b) - VelocityOf(*p.a), {}, 0});
      p.reported = false;
    }
    p.began = false;
    // The next touch then starts from a fresh pair, with its own order of `a` and `b`.
    if (!now) pairs_.erase(it);
  }
  dirty_.clear();
  // Handlers may change anything, contacts included: those changes are reported next time.
  for (const Event& e : events) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    // A handler of an earlier event may have destroyed either collider.
    if (!a || !b) continue;
    Deliver(e, *a, *b, 1.0f);
    Deliver(e, *b, *a, -1.0f);
  }
}

// Tells the handlers on the collider's own object first, then those on the object of its rigidbody
// if that is another one. `side` is 1 when self is the event's `a` and -1 when it is `b`.
void ContactTracker::Deliver(const Event& e, Collider2D& self, Collider2D& other, float side) {
  std::vector<Ref<CollisionHandler>> handlers;
  for (CollisionHandler* h : self.gameObject().GetComponents<CollisionHandler>()) handlers.emplace_back(h);
  Rigidbody2D* rb = self.attachedRigidbody();
  if (rb && &rb->gameObject() != &self.gameObject()) {
    for (CollisionHandler* h : rb->gameObject().GetComponents<CollisionHandler>()) handlers.emplace_back(h);
  }
  // Seen from `self`: the other's velocity relative to it, normals pointing at it.
  std::array<ContactPoint2D, 2> points = e.points;
  for (auto& p : points) p.normal = p.normal * -side;
  Collision2D collision(other, self, e.relativeVelocity * side,
                        std::span<const ContactPoint2D>(points.data(), static_cast<size_t>(e.pointCount)));
  // The handlers are held as references and checked one by one, since one of them may destroy or
  // disable the next.
  for (const auto& ref : handlers) {
    CollisionHandler* h = ref.get();
    auto* component = dynamic_cast<Component*>(h);
    if (!h || !component || !component->isActiveAndEnabled()) continue;
    if (e.trigger) {
      e.enter ? h->OnTriggerEnter2D(other) : h->OnTriggerExit2D(other);
    } else {
      e.enter ? h->OnCollisionEnter2D(collision) : h->OnCollisionExit2D(collision);
    }
  }
}

}  // namespace ink
