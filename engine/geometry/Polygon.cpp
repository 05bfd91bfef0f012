/*
 * Measures outlines with cross products, whose sign tells which way the corners turn.
 */
#include "engine/geometry/Polygon.h"

namespace ink {

float Polygon::SignedArea(std::span<const Vector2> points) {
  float area = 0.0f;
  size_t n = points.size();
  // Each edge adds twice the signed area of its triangle with the origin: the counter-clockwise
  // unit square from (0, 0) sums 0 + 1 + 1 + 0 = 2, halved to 1.
  for (size_t i = 0; i < n; ++i) area += Vector2::Cross(points[i], points[(i + 1) % n]);
  return area * 0.5f;
}

double Polygon::SignedArea(std::span<const DPoint> points) {
  // Fanned from the first corner, so far-off outlines lose no digits to their position.
  double area = 0.0;
  for (size_t i = 1; i + 1 < points.size(); ++i) area += Orient(points[0], points[i], points[i + 1]);
  return area * 0.5;
}

bool Polygon::IsConvex(std::span<const Vector2> points) {
  size_t n = points.size();
  if (n < 4) return true;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    float cross = Vector2::Cross(b - a, c - b);
    // Straight or repeated corners have no direction, so sign waits for the first real turn.
    if (cross == 0.0f) continue;
    int s = cross > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

}  // namespace ink
