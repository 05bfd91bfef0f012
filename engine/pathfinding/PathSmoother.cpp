#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <cstdlib>

#include "engine/pathfinding/PathfindingTuning.h"

namespace ink {

bool PathSmoother::HasLineOfSight(const GridLayout& layout, std::span<const uint8_t> walkable, int32_t from,
                                  int32_t to) {
  const int stride = layout.stride();
  const int dx = std::abs(to % stride - from % stride);
  const int dy = std::abs(to / stride - from / stride);
  const int stepX = to % stride > from % stride ? 1 : -1;
  const int stepY = to / stride > from / stride ? stride : -stride;
  const uint8_t* w = walkable.data();
  int cell = from;
  if (!w[cell]) return false;
  // Walk the cells in the order the segment enters them: it leaves a cell across x at
  // t = (ix + 1/2) / dx and across y at t = (iy + 1/2) / dy; compare those without dividing.
  for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
    int64_t decision = int64_t{1 + 2 * ix} * dy - int64_t{1 + 2 * iy} * dx;
    if (decision == 0) {
      if (!w[cell + stepX] || !w[cell + stepY]) return false;
      cell += stepX + stepY;
      ++ix;
      ++iy;
    } else if (decision < 0) {
      cell += stepX;
      ++ix;
    } else {
      cell += stepY;
      ++iy;
    }
    if (!w[cell]) return false;
  }
  return true;
}

// Greedy line of sight: from each waypoint, the next is a cell far along the path that it still
// sees, where it no longer sees the cell after. When that cell is too close (a turn right after
// the waypoint), the waypoint moves onto it if the route from the one before stays clear and
// spaced (the first waypoint always may: the bee is there already). Otherwise, in a crevice one
// node wide (a staircase of single steps), the next waypoint is the first cell far enough along
// the path, and the bee cuts the crevice's corner by less than the spacing.
void PathSmoother::KeepTurns(const GridLayout& layout, std::span<const uint8_t> walkable,
                             std::span<const int32_t> cells) {
  const float minSq = PathfindingTuning::MIN_WAYPOINT_SPACING * PathfindingTuning::MIN_WAYPOINT_SPACING;
  auto tooClose = [&](int32_t a, int32_t b) {
    return (layout.CellPosition(a) - layout.CellPosition(b)).sqrMagnitude() <= minSq;
  };
  const size_t last = cells.size() - 1;
  kept_.assign(1, cells.front());
  size_t k = 0;
  while (k < last) {
    // Galloping: stride ahead while the waypoint sees the cell, halve the stride when it does not,
    // until it sees cell j and not j + 1. A few sight tests per waypoint instead of one per cell.
    size_t j = k + 1;
    for (size_t stride = 1; j < last;) {
      size_t probe = std::min(j + stride, last);
      if (HasLineOfSight(layout, walkable, cells[k], cells[probe])) {
        j = probe;
        stride *= 2;
      } else if (stride > 1) {
        stride /= 2;
      } else {
        break;
      }
    }
    if (j < last && tooClose(cells[k], cells[j])) {
      size_t n = kept_.size();
      if (n == 1 || (!tooClose(kept_[n - 2], cells[j]) && HasLineOfSight(layout, walkable, kept_[n - 2], cells[j]))) {
        kept_.back() = cells[j];
        k = j;
        continue;
      }
      while (j < last && tooClose(cells[k], cells[j])) ++j;
    }
    kept_.push_back(cells[j]);
    k = j;
  }
}

void PathSmoother::Smooth(const GridLayout& layout, std::span<const uint8_t> walkable,
                          std::span<const int32_t> cells, std::vector<Vector3>& waypoints) {
  waypoints.clear();
  if (cells.empty()) return;
  KeepTurns(layout, walkable, cells);
  for (int32_t cell : kept_) waypoints.emplace_back(layout.CellPosition(cell));
}

}  // namespace ink
