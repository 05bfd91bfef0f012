/*
 * Builds a convex hull in two sweeps over the sorted points, left to right for the lower chain and
 * back for the upper.
 */
#include "engine/physics/internal/ConvexHull.h"

#include <algorithm>

namespace ink::detail {

int ConvexHull::Build(std::span<const DPoint> points, std::span<int> indices, std::span<int> hull) {
  const DPoint* p = points.data();
  std::sort(indices.begin(), indices.end(),
            [&](int a, int b) { return p[a].x != p[b].x ? p[a].x < p[b].x : p[a].y < p[b].y; });
  int n = 0;
  auto push = [&](int i, int floor) {
    while (n >= floor && Orient(p[hull[n - 2]], p[hull[n - 1]], p[i]) <= kSplitEpsilon * kSplitEpsilon) --n;
    hull[n++] = i;
  };
  for (int i : indices) push(i, 2);
  // Keeps the second sweep from popping corners of the lower chain: a unit square has n = 3 here,
  // so popping needs at least 4.
  int lower = n + 1;
  for (int k = static_cast<int>(indices.size()) - 2; k >= 0; --k) push(indices[k], lower);
  return n - 1;  // the chain ends where it began
}

}  // namespace ink::detail
