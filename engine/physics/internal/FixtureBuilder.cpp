#include "engine/physics/internal/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/B2Convert.h"

namespace ink::detail {

namespace {

// Box2D's own welding distance for polygon corners.
constexpr float kWeld = 0.5f * b2_linearSlop;

bool MakePolygon(const std::vector<Vector2>& piece, const Affine2D& m, b2PolygonShape& shape) {
  b2Vec2 pts[b2_maxPolygonVertices];
  int n = 0;
  for (Vector2 v : piece) {
    if (n == b2_maxPolygonVertices) return false;
    b2Vec2 p = ToB2(m.Apply(v));
    if (!p.IsValid()) return false;
    auto close = [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < 4.0f * kWeld * kWeld; };
    bool unique = std::none_of(pts, pts + n, close);
    if (unique) pts[n++] = p;
  }
  if (n < 3) return false;
  float area = 0.0f;
  for (int i = 1; i + 1 < n; ++i) area += b2Cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
  if (std::fabs(area) * 0.5f < PhysicsSettings::kMinPieceArea) return false;
  shape.Set(pts, n);
  return true;
}

}  // namespace

std::vector<b2Fixture*> FixtureBuilder::Build(b2Body& body, Collider2D& owner, const ColliderGeometry& geometry,
                                               const Affine2D& placement, const PhysicsMaterial2D& material,
                                               bool sensor) {
  b2FixtureDef def;
  def.density = 0.0f;
  def.isSensor = sensor;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
  std::vector<b2Fixture*> out;
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    b2Fixture* f = body.CreateFixture(&def);
    ApplyMaterial(*f, material);
    out.push_back(f);
  };
  for (const auto& piece : geometry.polygons) {
    b2PolygonShape shape;
    if (MakePolygon(piece, placement, shape)) add(shape);
  }
  // A circle keeps its roundness under a stretched object: it takes the larger axis.
  float scale = std::max(std::hypot(placement.a, placement.b), std::hypot(placement.c, placement.d));
  for (const auto& circle : geometry.circles) {
    b2CircleShape shape;
    shape.m_p = ToB2(placement.Apply(circle.center));
    shape.m_radius = circle.radius * scale;
    if (shape.m_p.IsValid() && shape.m_radius > 0.0f && std::isfinite(shape.m_radius)) add(shape);
  }
  for (const auto& edge : geometry.edges) {
    b2Vec2 a = ToB2(placement.Apply(edge.a)), b = ToB2(placement.Apply(edge.b));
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
