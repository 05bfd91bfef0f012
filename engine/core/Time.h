#pragma once

namespace ink {

// The game clock. Scaled time (deltaTime, time) follows timeScale: at 0 it stands still while
// unscaled time runs on, which is how pause screens and ads freeze play but not menus.
// All values are in seconds. Read anywhere on the main thread; only the frame driver advances it.
class Time {
 public:
  // Seconds of game time since the last frame (the fixed step inside FixedUpdate).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  // Negative values are refused and read as 0.
  static void SetTimeScale(float scale);
  // The physics step, 0.02 s (50 Hz) by default.
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Game time at the start of this frame (the time of the fixed step inside FixedUpdate).
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  // Frames begun since start-up, counting the current one.
  static int frameCount();
  // The longest frame the clock accepts, so a stall does not fire a burst of physics steps.
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;

  // For the frame driver: begin a frame that took unscaledDelta seconds of real time.
  static void BeginFrame(float unscaledDelta);
  // For the frame driver: whether game time has run far enough for another physics step.
  static bool FixedStepDue();
  // For the frame driver: enter and leave one fixed step.
  static void BeginFixedStep();
  static void EndFixedStep();
  // Back to the start-up state (tests, and a fresh run).
  static void Reset();
};

}  // namespace ink
