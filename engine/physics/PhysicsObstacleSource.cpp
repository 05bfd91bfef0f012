/*
 * Walks the bodies and fixtures of the Box2D world and adds the solid ones that pass the filters
 * to an ObstacleSet. CollectObstacles decides which fixtures count, and AddShape uses the body's
 * transform to turn the shape's local points into world ones.
 */
#include "engine/physics/PhysicsObstacleSource.h"

#include <array>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldState.h"

namespace ink {

namespace {

Vector2 ToWorld(const b2Transform& xf, const b2Vec2& p) {
  b2Vec2 w = b2Mul(xf, p);
  return {w.x, w.y};
}

void AddShape(const b2Fixture& fixture, const b2Transform& xf, ObstacleSet& out) {
  const b2Shape* shape = fixture.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      out.AddCircle(ToWorld(xf, circle->m_p), circle->m_radius);
      break;
    }
    case b2Shape::e_polygon: {
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      std::array<Vector2, b2_maxPolygonVertices> corners;
      for (int i = 0; i < polygon->m_count; ++i) corners[static_cast<size_t>(i)] = ToWorld(xf, polygon->m_vertices[i]);
      // The array has room for Box2D's maximum, but only the first m_count corners were filled, so
      // the span ends there.
      out.AddPolygon(std::span<const Vector2>(corners.data(), static_cast<size_t>(polygon->m_count)));
      break;
    }
    case b2Shape::e_edge: {
      const auto* edge = static_cast<const b2EdgeShape*>(shape);
      std::array<Vector2, 2> ends{ToWorld(xf, edge->m_vertex1), ToWorld(xf, edge->m_vertex2)};
      // Box2D gives an edge a skin of b2_polygonRadius on either side, hence twice the radius.
      out.AddPolyline(ends, 2.0f * b2_polygonRadius);
      break;
    }
    case b2Shape::e_chain:
    case b2Shape::e_typeCount: break;
  }
}

}  // namespace

void PhysicsObstacleSource::CollectObstacles(uint32_t layerMask, ObstacleSet& out) const {
  for (b2Body* body = world_.state().world().GetBodyList(); body; body = body->GetNext()) {
    const b2Transform& xf = body->GetTransform();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (fixture->IsSensor()) continue;
      const auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
      if (!collider || !collider->isActiveAndEnabled()) continue;
      int layer = collider->gameObject().layer();
      // Bit n of the mask stands for layer n: mask 0b1000 shifted right by 3 leaves 1, so layer 3
      // passes and layer 2 does not.
      if (((layerMask >> layer) & 1u) == 0) continue;
      AddShape(*fixture, xf, out);
    }
  }
}

}  // namespace ink
