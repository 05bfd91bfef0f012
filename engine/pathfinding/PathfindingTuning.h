#pragma once

#include <cstdint>

namespace ink {

// Tuning of the grid path-finding. Lengths in world units.
struct PathfindingTuning {
  // Side of one grid node; the bees need nodes small against the gaps a line leaves.
  static constexpr float NODE_SIZE = 0.25f;
  // Border added around the visible play area, so bees bumped off screen still find a way back.
  static constexpr float VIEW_MARGIN = 1.0f;
  // Consecutive waypoints (but the last pair) stay farther apart than this, so a bee arriving
  // within its 0.3 arrival radius of one waypoint is never already inside the next one.
  static constexpr float MIN_WAYPOINT_SPACING = 0.35f;
  // How far from a point (clamped onto the grid) a walkable node may be and still count as its
  // nearest node.
  static constexpr float MAX_NEAREST_DISTANCE = 2.0f;
  // A bee's default clearance: a node is blocked when a circle this wide at its centre touches an
  // obstacle.
  static constexpr float COLLISION_DIAMETER = 0.5f;
  // The largest grid a scan accepts, in nodes per side and in all.
  static constexpr int MAX_GRID_SIDE = 4096;
  static constexpr int MAX_GRID_NODES = 1 << 20;
  // Step costs of the search in thousandths of a node: integers keep ties exact, so the same
  // grid always gives the same path.
  static constexpr uint32_t STRAIGHT_COST = 1000;
  static constexpr uint32_t DIAGONAL_COST = 1414;
};

}  // namespace ink
