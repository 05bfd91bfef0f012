#pragma once

#include <functional>

namespace ink {

// Steps the loaded scenes frame after frame until the game quits: real time in a window, a fixed
// 1/60 s per frame when headless.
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
  // Runs until Application::Quit, a closed window or the frame limit; returns frames run.
  int Run();

  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

 private:
  Settings settings_;
  FrameHook afterFrame_;
};

}  // namespace ink
