#pragma once

#include <cstdint>

#include <functional>
#include <memory>

namespace ink {

class Automation;
class EventPump;
class Renderer;
class Window;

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
  // Told the frames run, or -1 when no window could be opened.
  using Finished = std::function<void(int frames)>;

  explicit GameLoop(Settings settings);
  ~GameLoop();

  // Called after each frame, before the next one begins.
  void SetAfterFrame(FrameHook hook) { afterFrame_ = std::move(hook); }
  // Plays this script during the run; the run ends when it is done. Not owned.
  void SetAutomation(Automation* automation) { automation_ = automation; }
  // Runs on MainLoop until Application::Quit, a closed window, the frame limit or the end of the
  // script, then tells `finished`. On the desktop that is before Start returns; on the web the
  // run goes on after it, so the loop and what `finished` holds must outlive the call.
  void Start(Finished finished);
  // Frames played so far.
  int frames() const { return frames_; }

  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

 private:
  bool Open();
  // Plays one frame; false once the run is over.
  bool Step();
  void Close();

  Settings settings_;
  FrameHook afterFrame_;
  Automation* automation_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<Renderer> renderer_;
  int frames_ = 0;
  uint64_t frequency_ = 0;
  uint64_t last_ = 0;
};

}  // namespace ink
