/*
 * Validates obstacles and appends them to two buffers: one record per shape, and the points that
 * polygon and polyline records refer to by index range. AddPolygon and AddPolyline check counts
 * and thickness, then share AddPoints, which checks the coordinates and computes the bounds. All
 * checks come before any storing, so a refused shape changes nothing but the reject count.
 */
#include "engine/pathfinding/ObstacleSet.h"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void ObstacleSet::Clear() {
  shapes_.clear();
  points_.clear();
  rejected_ = 0;
}

bool ObstacleSet::AddCircle(Vector2 center, float radius) {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
    ++rejected_;
    return false;
  }
  ObstacleShape shape;
  shape.kind = ObstacleKind::Circle;
  shape.center = center;
  shape.radius = radius;
  shape.bounds = Rect::MinMax(center - Vector2(radius, radius), center + Vector2(radius, radius));
  shapes_.push_back(shape);
  return true;
}

bool ObstacleSet::AddPolygon(std::span<const Vector2> outline) {
  if (outline.size() < 3) {
    ++rejected_;
    return false;
  }
  return AddPoints(ObstacleKind::Polygon, outline, 0.0f, true);
}

bool ObstacleSet::AddPolyline(std::span<const Vector2> points, float thickness, bool closed) {
  if (points.empty() || !std::isfinite(thickness) || thickness < 0.0f) {
    ++rejected_;
    return false;
  }
  return AddPoints(ObstacleKind::Polyline, points, thickness * 0.5f, closed);
}

bool ObstacleSet::AddPoints(ObstacleKind kind, std::span<const Vector2> pts, float radius, bool closed) {
  if (!std::all_of(pts.begin(), pts.end(), Finite)) {
    ++rejected_;
    return false;
  }
  // pts[0] exists because both callers refuse empty input.
  Vector2 lo = pts[0], hi = pts[0];
  for (Vector2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  ObstacleShape shape;
  shape.kind = kind;
  shape.radius = radius;
  shape.closed = closed;
  shape.bounds = Rect::MinMax(lo - Vector2(radius, radius), hi + Vector2(radius, radius));
  // Taken before the insert: with 5 points stored, a triangle gets firstPoint 5 and pointCount 3.
  // Indices stay valid when points_ reallocates, which pointers would not.
  shape.firstPoint = static_cast<uint32_t>(points_.size());
  shape.pointCount = static_cast<uint32_t>(pts.size());
  points_.insert(points_.end(), pts.begin(), pts.end());
  shapes_.push_back(shape);
  return true;
}

}  // namespace ink
