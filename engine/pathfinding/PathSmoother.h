#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/pathfinding/GridLayout.h"

namespace ink {

// Turns a chain of grid cells into the few waypoints a bee flies: a waypoint is kept only where
// the straight line from the previous one would leave the walkable cells, and each lies farther
// than MIN_WAYPOINT_SPACING from the previous one (the last pair may lie closer).
class PathSmoother {
 public:
  // `cells` are padded cells of `layout`, each a grid step from the previous one (a path found
  // by PathFinder). Replaces `waypoints` with world positions (z = 0).
  void Smooth(const GridLayout& layout, std::span<const uint8_t> walkable, std::span<const int32_t> cells,
              std::vector<Vector3>& waypoints);

  // Whether every cell the straight segment between the two cell centres passes through is
  // walkable; where it passes exactly through a corner both side cells must be, as for a
  // diagonal step. Exact (integer arithmetic).
  static bool HasLineOfSight(const GridLayout& layout, std::span<const uint8_t> walkable, int32_t from, int32_t to);

 private:
  void KeepTurns(const GridLayout& layout, std::span<const uint8_t> walkable, std::span<const int32_t> cells);

  std::vector<int32_t> kept_;
};

}  // namespace ink
