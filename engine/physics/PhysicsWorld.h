#pragma once

#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/math/Vector2.h"

namespace ink {

class WorldState;

// The 2D physics of one scene, on Box2D: add it with scene.AddSystem<PhysicsWorld>() before the
// scene's bodies and colliders wake. Each fixed step (Time::fixedDeltaTime(), after the FixedUpdate
// calls) it moves bodies to transforms that were changed from outside, applies area effectors,
// steps the simulation, writes the bodies' places back to their transforms and then reports the
// contacts that began or ended to the CollisionHandler components involved.
class PhysicsWorld final : public SceneSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // World units per second squared; (0, -9.81) at first.
  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  void FixedStep() override;

  // The Box2D side, for the physics components.
  WorldState& state() { return *state_; }

 private:
  std::unique_ptr<WorldState> state_;
};

}  // namespace ink
