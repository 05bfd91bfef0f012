/*
 * Answers Now() from one shared state that each setter replaces whole: the system clock, a frozen
 * moment, or a base moment carried forward by Time's unscaled clock.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"

namespace ink {

namespace {

enum class Mode { System, Simulated, Fixed };

struct ClockState {
  Mode mode = Mode::System;
  WallClock::TimePoint base;
  double unscaledAtBase = 0.0;
};

ClockState state;

}  // namespace

WallClock::TimePoint WallClock::Now() {
  switch (state.mode) {
    case Mode::System: return std::chrono::system_clock::now();
    case Mode::Fixed: return state.base;
    case Mode::Simulated: {
      // Only the difference counts: started at 10 s of unscaled time and read at 70 s, the clock
      // shows base plus 60 s.
      auto elapsed = std::chrono::duration<double>(Time::unscaledTimeAsDouble() - state.unscaledAtBase);
      return state.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    }
  }
  return std::chrono::system_clock::now();
}

void WallClock::UseSimulated(TimePoint start) {
  state = {Mode::Simulated, start, Time::unscaledTimeAsDouble()};
}

void WallClock::SetFixed(TimePoint fixed) { state = {Mode::Fixed, fixed, 0.0}; }

void WallClock::UseSystem() { state = {}; }

}  // namespace ink
