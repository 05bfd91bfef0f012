#pragma once

#include <functional>

namespace ink {

// What a routine can wait for with co_await. The timed waits hold no per-routine state, so one
// object per duration can be shared by every routine (see WaitFor).

// Waits until the next frame's routine step.
struct NextFrame {};

// Waits the given seconds of scaled game time (frozen while the time scale is 0).
struct WaitForSeconds {
  float seconds = 0.0f;
};

// Waits the given seconds of unscaled real time (runs on while the game is paused).
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};

// Waits until the frame has been drawn.
struct WaitForEndOfFrame {};

// Waits until after the next physics step and its contact callbacks.
struct WaitForFixedUpdate {};

// Waits until the predicate holds; it is tested once per frame. Name it before awaiting it:
//   WaitUntil loaded{[task] { return task->isDone(); }};
//   co_await loaded;
// Awaiting a temporary does not compile, on purpose: GCC 12 destroys the temporaries of a
// co_await expression twice, and a predicate's captures would be freed twice.
struct WaitUntil {
  std::function<bool()> predicate;
};

}  // namespace ink
