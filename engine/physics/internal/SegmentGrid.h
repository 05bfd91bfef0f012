#pragma once

#include <functional>
#include <span>
#include <utility>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// Finds the pairs of segments that may touch, through a uniform grid sized to the segments, so a
// long outline is not tested all against all.
class SegmentGrid {
 public:
  using Segment = std::pair<DPoint, DPoint>;
  // Calls `visit(i, j)` (i < j) once for each pair whose bounding boxes, grown by `margin`,
  // overlap, until it returns false; false then, true when every pair was visited. A caller with
  // a budget stops early, so an outline with a quadratic number of near pairs costs it only that.
  static bool ForEachNearPair(std::span<const Segment> segments, double margin,
                              const std::function<bool(int, int)>& visit);
};

}  // namespace ink::detail
