#pragma once

#include "game/level_objects/ObjectBase.h"

namespace ink {

// Turns its object clockwise by rotateSpeed degrees every rendered frame while play runs and the
// game is not paused. The step is per frame, not per second: the game runs at a fixed 60 frames
// per second.
class RotateComponent final : public ObjectBase {
 public:
  RotateComponent() = default;

  bool isStarted = false;
  // Degrees per frame, clockwise.
  float rotateSpeed = 100.0f;

  void Start() override { isStarted = false; }
  void StartGame() override { isStarted = true; }
  void EndGame() override { isStarted = false; }

  // File fields: isStarted, rotateSpeed.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace ink
