#pragma once

#include <algorithm>
#include <span>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// The counter-clockwise convex hull of a set of points, by Andrew's monotone chain, with straight
// corners dropped. Inline: the band splitter takes the hull of every quad of a stroke's outline.
class ConvexHull {
 public:
  // Sorts `indices` (into `points`) and writes the hull's corners to `hull`, which needs room for
  // twice as many as there are indices. Returns how many corners it has: below 3 when the points
  // all lie on one line.
  static int Build(std::span<const DPoint> points, std::span<int> indices, std::span<int> hull) {
    const DPoint* p = points.data();
    std::sort(indices.begin(), indices.end(),
              [&](int a, int b) { return p[a].x != p[b].x ? p[a].x < p[b].x : p[a].y < p[b].y; });
    int n = 0;
    auto push = [&](int i, int floor) {
      while (n >= floor && Orient(p[hull[n - 2]], p[hull[n - 1]], p[i]) <= kSplitEpsilon * kSplitEpsilon) --n;
      hull[n++] = i;
    };
    for (int i : indices) push(i, 2);
    int lower = n + 1;
    for (int k = static_cast<int>(indices.size()) - 2; k >= 0; --k) push(indices[k], lower);
    return n - 1;  // the chain ends where it began
  }
};

}  // namespace ink::detail
