#pragma once

#include <chrono>

namespace ink {

// The date and time of day, for what the game stores as dates (first day, ad intervals). A
// headless run uses a simulated clock that starts at the real time and then follows the run's
// unscaled time, so runs that go faster than real time still see minutes pass.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // From now on, Now() is `start` plus the unscaled time elapsed since this call.
  static void UseSimulated(TimePoint start);
  // Now() always answers `fixed` (tests).
  static void SetFixed(TimePoint fixed);
  // Back to the system clock.
  static void UseSystem();
};

}  // namespace ink
