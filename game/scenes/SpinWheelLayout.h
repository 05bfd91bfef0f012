#pragma once

#include "engine/math/Vector2.h"

namespace ink {

class UiSpinWheel;

// The multiplier wheel: a half dial of five zones (x2, x3, x4, x3, x2, each a fifth of the
// arc) with a needle that sweeps across it and back at an even speed, kSweepSeconds each way.
// Its animation names the zone under the needle whenever the needle crosses into it, starting
// with the first zone at its first frame, so the wheel always holds the multiplier it shows:
// the needle spends as long in each zone as the zone is wide, and where it stops is what pays.
class SpinWheelLayout {
 public:
  static constexpr float kSweepSeconds = 1.2f;

  // Adds the dial under `wheel`'s object, its hub at `hub` (canvas pixels from the object's
  // centre) and `radius` canvas pixels, and the animator that runs it.
  static void Build(UiSpinWheel& wheel, Vector2 hub, float radius);
};

}  // namespace ink
