#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

// The coil of a puncher: springs out by stretching its object upward (its picture stands on its
// pivot at the bottom) to `scale` times its height, bouncing as it settles.
class PuncherSpring final : public Behaviour {
 public:
  PuncherSpring() = default;

  // The stretched height over the rest height.
  float scale = 2.0f;
  // Seconds of game time the spring takes to stretch.
  float duration = 0.2f;

  void StartSpring();

  // File fields: scale, duration.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
