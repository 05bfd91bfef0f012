#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace ink {

// An open chain of two-sided segments through its points, in the object's local units. The
// points may change every frame. More than PhysicsSettings::kMaxEdgeVertices points leave it
// without a shape (with a warning).
class EdgeCollider2D final : public Collider2D {
 public:
  EdgeCollider2D() = default;

  const std::vector<Vector2>& points() const { return points_; }
  // Fewer than two distinct points leave the collider without a shape (with a warning).
  void SetPoints(std::span<const Vector2> points);

  // File fields: those of Collider2D and points.
  void Reflect(FieldVisitor& v) override;

 protected:
  void BuildGeometry(ColliderGeometry& out) override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace ink
