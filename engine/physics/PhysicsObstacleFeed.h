#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace ink {

class PhysicsObstacleSource;

// Put beside a GridGraph: the graph's scans see the solid colliders of the scene's physics world.
class PhysicsObstacleFeed final : public Behaviour {
 public:
  PhysicsObstacleFeed();
  ~PhysicsObstacleFeed() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PhysicsObstacleSource> source_;
};

}  // namespace ink
