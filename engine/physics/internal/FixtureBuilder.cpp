/*
 * Places a collider's geometry on a Box2D body as fixtures. Refusal looks at the whole geometry
 * and explains why it is out of range; Build makes the fixtures and leaves out single shapes that
 * are unusable. Build does not check those ranges itself, so a caller that wants them kept has to
 * ask Refusal first, with the same geometry and placement.
 */
#include "engine/physics/internal/FixtureBuilder.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/B2Convert.h"

namespace ink::detail {

namespace {

// Box2D's own welding distance for polygon corners.
constexpr float kWeld = 0.5f * b2_linearSlop;

// Fills `shape` with the placed piece, or returns false when too little of it is left.
// b2PolygonShape::Set expects at least three distinct corners that enclose an area, so this is
// settled before it is called.
bool MakePolygon(const std::vector<Vector2>& piece, const Affine2D& m, b2PolygonShape& shape) {
  b2Vec2 pts[b2_maxPolygonVertices];
  int n = 0;
  for (Vector2 v : piece) {
    // Reached only with another corner still to come, so a piece of exactly b2_maxPolygonVertices
    // corners passes.
    if (n == b2_maxPolygonVertices) return false;
    b2Vec2 p = ToB2(m.Apply(v));
    if (!p.IsValid()) return false;
    // Corners nearer than 2 * kWeld, one b2_linearSlop, to a corner already kept are dropped.
    auto close = [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < 4.0f * kWeld * kWeld; };
    bool unique = std::none_of(pts, pts + n, close);
    if (unique) pts[n++] = p;
  }
  if (n < 3) return false;
  float area = 0.0f;
  // Sums a fan of triangles around the first corner, giving twice the area: (0,0), (2,0), (0,1)
  // gives 2, so an area of 1. A mirroring placement turns the loop round and makes the sum
  // negative, hence the absolute value below.
  for (int i = 1; i + 1 < n; ++i) area += b2Cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
  if (std::fabs(area) * 0.5f < PhysicsSettings::kMinPieceArea) return false;
  shape.Set(pts, n);
  return true;
}

// The larger stretch of the placement's axes: a circle takes it as its scale.
float Scale(const Affine2D& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// The larger half-extent of the box around `points`.
float HalfExtent(std::span<const Vector2> points) {
  if (points.empty()) return 0.0f;
  Vector2 lo = points[0], hi = points[0];
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return 0.5f * std::max(hi.x - lo.x, hi.y - lo.y);
}

}  // namespace

// Returns the first problem found, worded to follow the collider's name or a similar opening, or
// an empty string when there is none.
std::string FixtureBuilder::Refusal(const ColliderGeometry& geometry, const Affine2D& placement) {
  float scale = Scale(placement);
  // Written as a negation so that a NaN scale is refused as well.
  if (!(scale <= PhysicsSettings::kMaxScale)) {
    return fmt::format("its scale {} is beyond the {} a collider may have", scale, PhysicsSettings::kMaxScale);
  }
  std::vector<Vector2> placed;
  // A shape through `points`, or a circle of `radius` about its one point.
  auto refuse = [&](std::span<const Vector2> points, float radius) -> std::string {
    placed.clear();
    for (Vector2 p : points) placed.push_back(placement.Apply(p));
    // Points that are not numbers are Box2D-invalid and dropped piece by piece in Build; only
    // real numbers out of range refuse the whole collider.
    for (Vector2 p : placed) {
      if (std::fabs(p.x) > PhysicsSettings::kMaxCoordinate || std::fabs(p.y) > PhysicsSettings::kMaxCoordinate) {
        return fmt::format("its point ({}, {}) is farther than {} from the origin", p.x, p.y,
                           PhysicsSettings::kMaxCoordinate);
      }
    }
    // A circle of radius 2 at scale 3 has size 6. Polygons and edges pass radius 0 and are
    // measured by their box: placed points (0,0) and (4,1) give 2.
    float size = radius > 0.0f ? radius * scale : HalfExtent(placed);
    if (size > PhysicsSettings::kMaxShapeSize) {
      return fmt::format("it has a shape of half-size {}, beyond the {} a shape may have", size,
                         PhysicsSettings::kMaxShapeSize);
    }
    return {};
  };
  for (const auto& piece : geometry.polygons) {
    if (std::string problem = refuse(piece, 0.0f); !problem.empty()) return problem;
  }
  for (const auto& circle : geometry.circles) {
    if (std::string problem = refuse({&circle.center, 1}, circle.radius); !problem.empty()) return problem;
  }
  for (const auto& edge : geometry.edges) {
    const Vector2 ends[] = {edge.a, edge.b};
    if (std::string problem = refuse(ends, 0.0f); !problem.empty()) return problem;
  }
  return {};
}

// Returns the fixtures made, which the body owns. The list is shorter than the geometry when
// shapes were left out, and may be empty.
std::vector<b2Fixture*> FixtureBuilder::Build(b2Body& body, Collider2D& owner, const ColliderGeometry& geometry,
                                               const Affine2D& placement, const PhysicsMaterial2D& material,
                                               bool sensor) {
  b2FixtureDef def;
  // With density 0 the fixtures add nothing to the mass Box2D computes for the body.
  def.density = 0.0f;
  def.isSensor = sensor;
  // ColliderOf reads this pointer back in the contact callbacks, so the collider must outlive its
  // fixtures.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
  std::vector<b2Fixture*> out;
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    // CreateFixture clones the shape, so the callers may pass one from their own stack.
    b2Fixture* f = body.CreateFixture(&def);
    ApplyMaterial(*f, material);
    out.push_back(f);
  };
  for (const auto& piece : geometry.polygons) {
    b2PolygonShape shape;
    if (MakePolygon(piece, placement, shape)) add(shape);
  }
  // A circle keeps its roundness under a stretched object: it takes the larger axis.
  float scale = Scale(placement);
  for (const auto& circle : geometry.circles) {
    b2CircleShape shape;
    shape.m_p = ToB2(placement.Apply(circle.center));
    shape.m_radius = circle.radius * scale;
    // The comparison with 0 also turns away a NaN radius; an infinite one needs the second test.
    if (shape.m_p.IsValid() && shape.m_radius > 0.0f && std::isfinite(shape.m_radius)) add(shape);
  }
  for (const auto& edge : geometry.edges) {
    b2Vec2 a = ToB2(placement.Apply(edge.a)), b = ToB2(placement.Apply(edge.b));
    // An edge whose ends nearly coincide has no usable direction, so it is left out.
    if (!a.IsValid() || !b.IsValid() || b2Distance(a, b) < PhysicsSettings::kMinEdgeLength) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(a, b);
    add(shape);
  }
  return out;
}

void FixtureBuilder::ApplyMaterial(b2Fixture& fixture, const PhysicsMaterial2D& material) {
  fixture.SetFriction(std::max(0.0f, material.friction));
  fixture.SetRestitution(std::clamp(material.bounciness, 0.0f, 1.0f));
}

}  // namespace ink::detail
