#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FrameTimes.h"

namespace ink {

// A frame-rate read-out in the corner, averaged over half a second, with the milliseconds each
// part of a frame took (update, physics, paths, UI, building the frame, presenting it) under it.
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

 private:
  FrameTimes::Row partsSum_{};  // milliseconds over this interval's frames
  FrameTimes::Row parts_{};     // the last interval's mean per frame
};

}  // namespace ink
