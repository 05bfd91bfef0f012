#pragma once

#include "engine/pathfinding/ObstacleSource.h"

namespace ink {

class PhysicsWorld;

// Hands the path-finding scan the solid colliders of a physics world, in world space: every
// non-trigger shape of a collider whose object's layer is in the mask, as the world placed it at
// its last step (or when it was made). Triggers are left out, so a character's death area never
// walls the bees off from it.
class PhysicsObstacleSource final : public ObstacleSource {
 public:
  explicit PhysicsObstacleSource(PhysicsWorld& world) : world_(world) {}

  void CollectObstacles(uint32_t layerMask, ObstacleSet& out) const override;

 private:
  PhysicsWorld& world_;  // the scene's system; it outlives the scene's graph
};

}  // namespace ink
