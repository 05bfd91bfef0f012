/*
 * Turns a list of points into a chain of separate two-point edges for the base collider, leaving
 * the shape empty, with a warning, when the list is too long or has no usable segment.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsSettings.h"

namespace ink {

INK_REGISTER_COMPONENT(EdgeCollider2D)

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
  // Setting the same points again keeps the existing fixtures and their contacts.
  if (std::equal(points.begin(), points.end(), points_.begin(), points_.end())) return;
  points_.assign(points.begin(), points.end());
  ShapeChanged();
}

void EdgeCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("points", points_);
}

void EdgeCollider2D::BuildGeometry(ColliderGeometry& out) {
  if (points_.size() > static_cast<size_t>(PhysicsSettings::kMaxEdgeVertices)) {
    // Box2D's broad phase gives way long before a chain this long.
    WarnOnce(fmt::format("EdgeCollider2D has {} points, more than the {} an edge may have; the edge is left out",
                         points_.size(), PhysicsSettings::kMaxEdgeVertices));
    return;
  }
  Vector2 o = offset();
  // Testing i + 1 keeps an empty list from wrapping the unsigned size below zero.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    // Repeated neighbours would make zero-length edges: (0, 0), (0, 0), (1, 0) gives one edge, not
    // two.
    if (points_[i] != points_[i + 1]) out.edges.push_back({points_[i] + o, points_[i + 1] + o});
  }
  if (out.edges.empty()) WarnOnce("EdgeCollider2D needs two distinct points; the edge is left out");
}

}  // namespace ink
