#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace ink {

enum class ObstacleKind : uint8_t {
  Circle,    // a disc: center and radius
  Polygon,   // a filled simple outline, convex or concave, in either winding
  Polyline,  // a chain of segments with a thickness (edge colliders), open or closed
};

// One obstacle in world space, as stored in an ObstacleSet.
struct ObstacleShape {
  ObstacleKind kind = ObstacleKind::Circle;
  // World bounds of the solid geometry, thickness included.
  Rect bounds;
  // Circle centre (world units).
  Vector2 center;
  // Circle radius, or half the polyline's thickness (world units).
  float radius = 0.0f;
  // Polyline only: a segment joins the last point back to the first.
  bool closed = false;
  // The outline or chain, as a range of ObstacleSet::points().
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;
};

// The obstacles an ObstacleSource hands to a scan: world-space shapes in one flat buffer, reused
// from scan to scan so that rescanning allocates nothing once it has warmed up.
class ObstacleSet {
 public:
  // Forgets every shape (keeps the memory).
  void Clear();

  // Each Add validates its input: non-finite coordinates, a negative radius or thickness, or too
  // few points are refused (false) and counted in rejectedCount(). Bounds are computed here.
  // A disc; radius >= 0.
  bool AddCircle(Vector2 center, float radius);
  // A filled outline of at least 3 points; the last point joins the first implicitly.
  bool AddPolygon(std::span<const Vector2> outline);
  // A chain of at least 1 point, every point of it widened by thickness / 2 (>= 0).
  bool AddPolyline(std::span<const Vector2> points, float thickness, bool closed = false);

  std::span<const ObstacleShape> shapes() const { return shapes_; }
  std::span<const Vector2> points() const { return points_; }
  std::span<const Vector2> PointsOf(const ObstacleShape& shape) const {
    return std::span<const Vector2>(points_).subspan(shape.firstPoint, shape.pointCount);
  }
  // Shapes refused since the last Clear.
  int rejectedCount() const { return rejected_; }

 private:
  bool AddPoints(ObstacleKind kind, std::span<const Vector2> pts, float radius, bool closed);

  std::vector<ObstacleShape> shapes_;
  std::vector<Vector2> points_;
  int rejected_ = 0;
};

}  // namespace ink
