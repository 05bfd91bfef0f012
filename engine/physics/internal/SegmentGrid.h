#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// Finds the pairs of segments that may touch, through a uniform grid sized to the segments, so a
// long outline is not tested all against all.
class SegmentGrid {
 public:
  using Segment = std::pair<DPoint, DPoint>;
  // Index pairs (i < j) whose bounding boxes, grown by `margin`, overlap; each pair once.
  static std::vector<std::pair<int, int>> NearPairs(std::span<const Segment> segments, double margin);
};

}  // namespace ink::detail
