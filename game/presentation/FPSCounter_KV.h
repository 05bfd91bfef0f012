#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

// A frame-rate read-out in the corner, averaged over half a second.
class FPSCounter_KV final : public Behaviour {
 public:
  float updateInterval = 0.5f;  // seconds
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;
  float fps = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace ink
