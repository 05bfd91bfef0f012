#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/AutomationScript.h"

namespace ink {

class Renderer;

// Plays a script against the running game, one action after another on the frame clock: waits
// count frames, a drag presses at its first point, moves along its path over its seconds (by
// length, evenly) and releases at its last point; a tap presses and releases a frame later;
// "press" taps the centre of a UI object found by the press handler; a screenshot writes the
// next drawn frame as a PNG; quit stops the game. Failures (a screenshot that cannot be written,
// a press whose object is not there) are logged as errors and the script goes on.
class Automation {
 public:
  explicit Automation(AutomationScript script) : script_(std::move(script)) {}

  // Finds a UI object by name: fills `canvasPoint` with its centre (canvas pixels) and returns
  // true, or fills `error` and returns false. The UI registers it before scripts are loaded.
  using PressHandler = std::function<bool(const std::string& name, Vector2& canvasPoint, std::string& error)>;
  static void SetPressHandler(PressHandler handler);
  static bool hasPressHandler();

  // Before each frame (after Input::BeginFrame): feeds this frame's pointer. `frameTime` is the
  // frame's length in seconds.
  void BeforeFrame(float frameTime);
  // After each frame is drawn, before it is shown: takes a screenshot asked for.
  void AfterFrame(const Renderer& renderer);
  // A screenshot waits for this frame: it has to be drawn.
  bool capturePending() const { return !pendingShot_.empty(); }
  // Every action has run.
  bool finished() const { return current_ >= script_.actions.size() && pendingShot_.empty(); }
  // Actions that failed so far.
  int failures() const { return failures_; }

 private:
  enum class Progress {
    Busy,           // this frame is taken; the action goes on next frame
    DoneThisFrame,  // finished, and this frame is taken: the next action begins next frame
    Done,           // finished without taking the frame: the next action begins now
  };
  Progress Run(const AutomationAction& action, float frameTime);
  bool ToScreen(const AutomationAction& action, Vector2 point, Vector2& out);
  Vector2 AlongPath(const AutomationAction& action, float fraction, bool& ok);
  void Fail(const AutomationAction& action, const std::string& message);

  AutomationScript script_;
  size_t current_ = 0;
  int step_ = 0;   // frames the current action has run
  int frames_ = 0;  // frames the current action lasts
  std::vector<Vector2> pressPath_;  // press: the tap point once resolved
  bool holding_ = false;            // a drag that holds has left the finger down
  std::string pendingShot_;
  int failures_ = 0;
};

}  // namespace ink
