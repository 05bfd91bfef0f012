#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/pathfinding/ObstacleSet.h"

namespace ink {

// Exact overlap tests between a circle and obstacle geometry, in world units. "Overlaps" means
// the circle's open disc and the shape share a point: a circle that only touches does not.
struct ObstacleGeometry {
  // Squared distance from p to the segment ab (a point when a == b).
  static float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b);
  // Where the edge ab meets the horizontal line at height y; valid when CrossesRow(a, b, y).
  static float CrossingX(Vector2 a, Vector2 b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
  }
  // Whether the edge ab crosses the line at height y (half-open, so shared vertices count once).
  static bool CrossesRow(Vector2 a, Vector2 b, float y) { return (a.y > y) != (b.y > y); }
  // Even-odd rule: inside a simple outline of either winding, convex or not.
  static bool PointInPolygon(Vector2 p, std::span<const Vector2> outline);
  static bool CircleOverlapsSegment(Vector2 center, float radius, Vector2 a, Vector2 b);
  // The centre is inside the outline, or the circle reaches one of its edges.
  static bool CircleOverlapsPolygon(Vector2 center, float radius, std::span<const Vector2> outline);
  // Within radius + half thickness of any segment of the chain.
  static bool CircleOverlapsPolyline(Vector2 center, float radius, std::span<const Vector2> points,
                                     float halfThickness, bool closed);
  // Dispatches on the shape's kind; `points` is the set's PointsOf(shape).
  static bool CircleOverlapsShape(Vector2 center, float radius, const ObstacleShape& shape,
                                  std::span<const Vector2> points);
};

}  // namespace ink
