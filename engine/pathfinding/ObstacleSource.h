#pragma once

#include <cstdint>

#include "engine/pathfinding/ObstacleSet.h"

namespace ink {

// Where a grid graph's scan gets its obstacles from (the physics world's colliders in the game).
// The graph does not know the physics engine; whoever owns the colliders implements this.
class ObstacleSource {
 public:
  virtual ~ObstacleSource() = default;

  // Adds to `out` the world-space geometry of every solid collider whose layer is in layerMask
  // (bit i set: layer i, 0..31). Only colliders that take part in play now (active, enabled)
  // belong there. Called on the main thread from inside GridGraph::Scan, which has cleared `out`
  // before; must not scan a graph itself.
  virtual void CollectObstacles(uint32_t layerMask, ObstacleSet& out) const = 0;
};

}  // namespace ink
