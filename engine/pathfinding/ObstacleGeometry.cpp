/*
 * Tests a circle against circles, filled polygons and thick polylines, with CircleOverlapsShape
 * choosing the test by kind. Segment tests compare squared distances, avoiding square roots.
 * Comparisons are strict, so a circle that merely touches a segment or another circle does not
 * overlap it.
 */
#include "engine/pathfinding/ObstacleGeometry.h"

#include <algorithm>

namespace ink {

float ObstacleGeometry::SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  Vector2 ap = p - a;
  float lengthSq = ab.sqrMagnitude();
  // Clamping t picks the nearest end when the projection falls outside: for p (3, 4) and a segment
  // from (0, 0) to (2, 0), t = 1.5 becomes 1 and the result is 17. A zero-length segment acts as
  // point a.
  float t = lengthSq > 0.0f ? std::clamp(Vector2::Dot(ap, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).sqrMagnitude();
}

bool ObstacleGeometry::PointInPolygon(Vector2 p, std::span<const Vector2> outline) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    Vector2 a = outline[j], b = outline[i];
    // Each edge crossed to the right of p flips the parity; an odd count means inside.
    if (CrossesRow(a, b, p.y) && p.x < CrossingX(a, b, p.y)) inside = !inside;
  }
  return inside;
}

bool ObstacleGeometry::CircleOverlapsSegment(Vector2 center, float radius, Vector2 a, Vector2 b) {
  return SegmentDistanceSq(center, a, b) < radius * radius;
}

bool ObstacleGeometry::CircleOverlapsPolygon(Vector2 center, float radius, std::span<const Vector2> outline) {
  if (outline.size() < 3) return false;
  // Needed because a centre deep inside a large polygon can be farther than radius from every
  // edge.
  if (PointInPolygon(center, outline)) return true;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    if (CircleOverlapsSegment(center, radius, outline[j], outline[i])) return true;
  }
  return false;
}

bool ObstacleGeometry::CircleOverlapsPolyline(Vector2 center, float radius, std::span<const Vector2> points,
                                              float halfThickness, bool closed) {
  if (points.empty()) return false;
  // Widening the circle by half the thickness lets the line be tested as if it were thin.
  float reach = radius + halfThickness;
  if (points.size() == 1) return CircleOverlapsSegment(center, reach, points[0], points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    if (CircleOverlapsSegment(center, reach, points[i - 1], points[i])) return true;
  }
  return closed && CircleOverlapsSegment(center, reach, points.back(), points.front());
}

bool ObstacleGeometry::CircleOverlapsShape(Vector2 center, float radius, const ObstacleShape& shape,
                                           std::span<const Vector2> points) {
  switch (shape.kind) {
    case ObstacleKind::Circle: {
      float reach = radius + shape.radius;
      return (center - shape.center).sqrMagnitude() < reach * reach;
    }
    case ObstacleKind::Polygon:
      return CircleOverlapsPolygon(center, radius, points);
    case ObstacleKind::Polyline:
      return CircleOverlapsPolyline(center, radius, points, shape.radius, shape.closed);
  }
  return false;
}

}  // namespace ink
