#pragma once

#include <cmath>

namespace ink::detail {

// Points of the convex splitter, in double precision so that crossings of long thin outlines
// are found consistently.
struct DPoint {
  double x = 0.0;
  double y = 0.0;
};

// Points closer than this (world units) are one point to the splitter.
inline constexpr double kSplitEpsilon = 1e-6;

// Twice the signed area of triangle abc: positive when counter-clockwise.
inline double Orient(DPoint a, DPoint b, DPoint c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

inline double Distance(DPoint a, DPoint b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace ink::detail
