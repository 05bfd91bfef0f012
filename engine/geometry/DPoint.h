#pragma once

#include <cmath>

namespace ink {

// A point in double precision, for the geometry whose answers must not flip with rounding (the
// crossings and ears of long thin outlines).
struct DPoint {
  double x = 0.0;
  double y = 0.0;
};

// Points closer than this (world units) are one point to the double-precision geometry.
inline constexpr double kPointEpsilon = 1e-6;

// Twice the signed area of triangle abc: positive when counter-clockwise.
inline double Orient(DPoint a, DPoint b, DPoint c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

inline double Distance(DPoint a, DPoint b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace ink
