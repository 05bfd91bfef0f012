#pragma once

#include <functional>

namespace ink {

class Automation;

// Runs the game frame after frame until it quits: opens the window (or, headless, an off-screen
// picture), pumps events into Input and Application, lets a script drive the pointer, steps the
// loaded scenes (which draw themselves), shows the frame and keeps to the target frame rate with
// vsync off. Real time in a window; a fixed 1/60 s per frame when headless. Each frame's parts
// are timed into FrameTimes (the wait for the frame rate is not).
class GameLoop {
 public:
  struct Settings {
    bool headless = false;
    int maxFrames = 0;  // 0: no limit
  };
  using FrameHook = std::function<void()>;

  explicit GameLoop(Settings settings) : settings_(settings) {}

  // Called after each frame, before the next one begins.
  void SetAfterFrame(FrameHook hook) { afterFrame_ = std::move(hook); }
  // Plays this script during the run; the run ends when it is done. Not owned.
  void SetAutomation(Automation* automation) { automation_ = automation; }
  // Runs until Application::Quit, a closed window, the frame limit or the end of the script;
  // returns frames run, or -1 when no window could be opened.
  int Run();

  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

 private:
  Settings settings_;
  FrameHook afterFrame_;
  Automation* automation_ = nullptr;
};

}  // namespace ink
