/*
 * Cuts a polygon into index triangles. Convex outlines become a fan around point 0; others go
 * through ear clipping, which walks a linked ring of corners and cuts off those whose triangle
 * holds no other corner. SignedArea supplies the winding sign that lets the same tests serve both
 * directions.
 */
#include "engine/render/Triangulator.h"

namespace ink {

namespace {

// Multiplying by the winding sign makes inside non-negative for either direction. Points on an
// edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float sign) {
  float d1 = Vector2::Cross(b - a, p - a) * sign;
  float d2 = Vector2::Cross(c - b, p - b) * sign;
  float d3 = Vector2::Cross(a - c, p - c) * sign;
  return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

}  // namespace

float Triangulator::SignedArea(std::span<const Vector2> points) {
  float area = 0.0f;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) area += Vector2::Cross(points[i], points[(i + 1) % n]);
  return area * 0.5f;
}

bool Triangulator::IsConvex(std::span<const Vector2> points) {
  size_t n = points.size();
  if (n < 4) return true;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    float cross = Vector2::Cross(b - a, c - b);
    // A straight corner or repeated point has no turn and does not decide the direction.
    if (cross == 0.0f) continue;
    int s = cross > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

void Triangulator::Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& out) {
  size_t n = points.size();
  if (n < 3) return;
  if (IsConvex(points)) {
    // Five points give (0,1,2), (0,2,3) and (0,3,4).
    for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
    return;
  }
  float sign = SignedArea(points) >= 0.0f ? 1.0f : -1.0f;
  // A ring of the corners not yet clipped.
  thread_local std::vector<uint32_t> next, prev;
  next.resize(n);
  prev.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    next[i] = static_cast<uint32_t>((i + 1) % n);
    prev[i] = static_cast<uint32_t>((i + n - 1) % n);
  }
  uint32_t current = 0;
  size_t remaining = n;
  size_t sinceLastEar = 0;
  while (remaining > 3) {
    uint32_t p = prev[current], q = next[current];
    Vector2 a = points[p], b = points[current], c = points[q];
    bool ear = Vector2::Cross(b - a, c - b) * sign > 0.0f;
    for (uint32_t k = next[q]; ear && k != p; k = next[k]) {
      Vector2 v = points[k];
      // Another point at the same position as a corner would count as inside and block the ear.
      if (v == a || v == b || v == c) continue;
      if (InTriangle(v, a, b, c, sign)) ear = false;
    }
    // A self-intersecting outline may have no ear left: clip anyway rather than loop forever.
    if (ear || sinceLastEar > remaining) {
      out.insert(out.end(), {p, current, q});
      // Unlinking the corner leaves its neighbours adjacent; the walk goes on from the next one.
      next[p] = q;
      prev[q] = p;
      --remaining;
      sinceLastEar = 0;
      current = q;
    } else {
      current = q;
      ++sinceLastEar;
    }
  }
  out.insert(out.end(), {prev[current], current, next[current]});
}

}  // namespace ink
