/*
 * Answers ray and circle queries against the active scene's Box2D world and holds the layer
 * collision matrix. The public queries are thin wrappers: rays go through Cast, circles through
 * OverlapActive and then Overlap, and a collector object gathers what Box2D reports. Both
 * collectors filter fixtures with Accepts and map them to colliders, of which a result names each
 * one once. The matrix and the trigger switch are one set of values shared by all worlds, with a
 * version number by which a change can be noticed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

using detail::ColliderOf;
using detail::FromB2;
using detail::ToB2;

namespace {

struct Settings {
  std::array<uint32_t, 32> collides;  // bit b of row a: layers a and b collide
  unsigned version = 1;
  bool hitTriggers = true;
  Settings() { collides.fill(0xFFFFFFFFu); }
};

Settings& TheSettings() {
  static Settings settings;
  return settings;
}

// Null when there is no active scene or it has no PhysicsWorld; the queries then return empty
// without a warning.
b2World* ActiveWorld() {
  Scene* scene = SceneManager::activeScene();
  PhysicsWorld* world = scene ? scene->GetSystem<PhysicsWorld>() : nullptr;
  return world ? &world->state().world() : nullptr;
}

bool Accepts(b2Fixture* f, LayerMask mask) {
  if (f->IsSensor() && !TheSettings().hitTriggers) return false;
  Collider2D* c = ColliderOf(f);
  return c && mask.Contains(c->gameObject().layer());
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Every accepted fixture's hit along the segment, or only the nearest.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(LayerMask mask, bool nearestOnly) : mask_(mask), nearestOnly_(nearestOnly) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // Box2D steers the cast by the returned number: -1 skips this fixture, a fraction cuts the ray
    // there, and 1 goes on at full length.
    if (!Accepts(f, mask_)) return -1.0f;
    RaycastHit2D hit{ColliderOf(f), FromB2(point), FromB2(normal), 0.0f, fraction};
    if (nearestOnly_) {
      // Fixtures arrive in no set order. As the ray is cut at each hit, a later report can only be
      // as near or nearer, so the last one stored is the nearest.
      hits.assign(1, hit);
      return fraction;  // look no farther than this
    }
    hits.push_back(hit);
    return 1.0f;
  }
  std::vector<RaycastHit2D> hits;

 private:
  LayerMask mask_;
  bool nearestOnly_;
};

// Colliders of accepted fixtures that overlap a circle, or (with radius 0) contain its centre.
class OverlapCollector final : public b2QueryCallback {
 public:
  OverlapCollector(const b2CircleShape& probe, LayerMask mask, bool firstOnly)
      : probe_(probe), mask_(mask), firstOnly_(firstOnly) {}
  bool ReportFixture(b2Fixture* f) override {
    if (!Accepts(f, mask_)) return true;
    // The probe's centre is already in world units, so it needs no transform of its own. The exact
    // test is needed because the broad phase reports fixtures whose bounding boxes merely touch
    // the query box.
    b2Transform identity;
    identity.SetIdentity();
    bool hit = probe_.m_radius > 0.0f
                   ? b2TestOverlap(&probe_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())
                   : f->TestPoint(probe_.m_p);
    if (!hit) return true;
    Collider2D* c = ColliderOf(f);
    // A collider may own several fixtures; it is listed at the first that overlaps.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return !firstOnly_;
  }
  std::vector<Collider2D*> found;

 private:
  const b2CircleShape& probe_;
  LayerMask mask_;
  bool firstOnly_;
};

std::vector<Collider2D*> Overlap(b2World& world, Vector2 point, float radius, LayerMask mask, bool firstOnly) {
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  // A negative radius becomes 0, which turns the query into a point test.
  circle.m_radius = std::max(0.0f, radius);
  OverlapCollector collector(circle, mask, firstOnly);
  b2AABB box;
  box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
  world.QueryAABB(&collector, box);
  return std::move(collector.found);
}

// Overlap in the active scene's world, for a finite circle only.
std::vector<Collider2D*> OverlapActive(Vector2 point, float radius, LayerMask mask, bool firstOnly) {
  b2World* world = ActiveWorld();
  if (!world) return {};
  // The radius test is negated so that NaN is refused too.
  if (!PhysicsSettings::WithinWorld(point) || !(std::fabs(radius) <= PhysicsSettings::kMaxShapeSize)) {
    Log::Warning("overlap circle at ({}, {}) with radius {} refused: not a finite circle within {} of the origin, at "
                 "most {} in radius",
                 point.x, point.y, radius, PhysicsSettings::kMaxCoordinate, PhysicsSettings::kMaxShapeSize);
    return {};
  }
  return Overlap(*world, point, radius, mask, firstOnly);
}

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, bool nearestOnly) {
  b2World* world = ActiveWorld();
  if (!world) return {};
  // Far out, the ray's end rounds onto its start and Box2D asserts.
  if (!PhysicsSettings::WithinWorld(origin) || !Finite(direction) || std::isnan(distance)) {
    Log::Warning("raycast from ({}, {}) along ({}, {}) refused: not a finite ray starting within {} of the origin",
                 origin.x, origin.y, direction.x, direction.y, PhysicsSettings::kMaxCoordinate);
    return {};
  }
  Vector2 dir = direction.normalized();
  // A zero direction gives no ray at all, so not even a collider around the origin is reported.
  if (dir == Vector2::zero()) return {};
  // Infinity is cut to the longest ray, and a negative distance becomes 0, which leaves only
  // colliders containing the origin.
  float length = std::clamp(distance, 0.0f, PhysicsSettings::kMaxRayDistance);
  std::vector<RaycastHit2D> hits;
  // Box2D's ray cast does not report a solid shape that the ray starts inside, so these are found
  // by a point query and given distance 0 and a normal facing back along the ray.
  for (Collider2D* c : Overlap(*world, origin, 0.0f, mask, nearestOnly)) {
    hits.push_back({c, origin, -dir, 0.0f, 0.0f});
  }
  if (nearestOnly && !hits.empty()) return hits;
  // Box2D asserts on a ray without length.
  if (length > 1e-6f) {
    RayCollector collector(mask, nearestOnly);
    world->RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
    for (RaycastHit2D& h : collector.hits) {
      // Fractions refer to the clamped length, not the distance asked for: 0.25 of a length of 40
      // is 10.
      h.distance = h.fraction * length;
      hits.push_back(h);
    }
  }
  // Once per collider, at its nearest hit (a split polygon reports each piece it crosses).
  std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
  // Nearest come first by now, so the first hit seen for a collider is the one to keep. If two
  // pieces are hit at 0.2 and 0.5, the 0.5 is dropped.
  std::vector<RaycastHit2D> unique;
  for (const RaycastHit2D& h : hits) {
    auto same = [&](const RaycastHit2D& u) { return u.collider == h.collider; };
    if (std::none_of(unique.begin(), unique.end(), same)) unique.push_back(h);
  }
  return unique;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  auto hits = Cast(origin, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return Cast(origin, direction, distance, mask, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
  auto found = OverlapActive(point, radius, mask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask) {
  return OverlapActive(point, radius, mask, false);
}

bool Physics2D::queriesHitTriggers() { return TheSettings().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { TheSettings().hitTriggers = hit; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("IgnoreLayerCollision({}, {}): layers are 0 to 31; the matrix is unchanged", a, b);
    return;
  }
  auto& rows = TheSettings().collides;
  // Both rows are written to keep the matrix symmetric. Ignoring layers 3 and 5 clears bit 5 of
  // row 3 and bit 3 of row 5.
  auto set = [&](int row, int bit) {
    rows[static_cast<size_t>(row)] = ignore ? rows[static_cast<size_t>(row)] & ~(1u << bit)
                                            : rows[static_cast<size_t>(row)] | (1u << bit);
  };
  set(a, b);
  set(b, a);
  // Grows on every accepted call, even one that leaves the bits as they were.
  ++TheSettings().version;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  // Row a is enough, because the matrix is symmetric. A clear bit means the pair is ignored.
  return ((TheSettings().collides[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

unsigned Physics2D::layerMatrixVersion() { return TheSettings().version; }

}  // namespace ink
