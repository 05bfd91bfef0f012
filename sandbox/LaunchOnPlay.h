#pragma once

#include "game/level_objects/ObjectBase.h"

namespace ink {

// A sandbox level object that throws its own body when play starts, through AddForce: for
// scenes that need something flying (at the walls, at a block).
class LaunchOnPlay final : public ObjectBase {
 public:
  LaunchOnPlay() = default;

  // World units per second, added to the body's velocity.
  Vector2 launch;

  void Start() override {}
  void StartGame() override { AddForce(launch); }
  void EndGame() override {}
};

}  // namespace ink
