#pragma once

#include "engine/core/YieldInstructions.h"

namespace ink {

// A cache of wait objects, so routines that wait the same durations again and again share one
// object per duration for the whole run. Keys compare by exact float equality.
class WaitFor {
 public:
  // The shared scaled-time wait for exactly `seconds`, made on first request.
  static const WaitForSeconds& Seconds(float seconds);
  // The shared real-time wait for exactly `seconds`; a different object from Seconds.
  static const WaitForSecondsRealtime& SecondsRealtime(float seconds);
  static const WaitForEndOfFrame& EndOfFrame();
  static const WaitForFixedUpdate& FixedUpdate();
};

}  // namespace ink
