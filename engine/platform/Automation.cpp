/*
 * Feeds scripted pointer input into the game and saves screenshots, driven by one call before and
 * one after each frame. BeforeFrame hands the current action to Run and starts further actions in
 * the same frame until one takes the frame or the script ends. Pointer actions turn a place on
 * their path into screen pixels and report it to Input. A screenshot only notes its file name,
 * which holds the script back until AfterFrame has dealt with the drawn frame.
 */
#include "engine/platform/Automation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace ink {

namespace {
Automation::PressHandler& Handler() {
  static Automation::PressHandler handler;
  return handler;
}
}  // namespace

void Automation::SetPressHandler(PressHandler handler) { Handler() = std::move(handler); }
bool Automation::hasPressHandler() { return static_cast<bool>(Handler()); }

void Automation::Fail(const AutomationAction& action, const std::string& message) {
  Log::Error("autoplay action {} ({}): {}", action.index, ToString(action.kind), message);
  ++failures_;
}

bool Automation::ToScreen(const AutomationAction& action, Vector2 point, Vector2& out) {
  if (!action.worldSpace) {
    out = Screen::CanvasToScreen(point);
    return true;
  }
  const Camera* camera = Camera::main();
  if (!camera) {
    Fail(action, "world points need a camera, and no scene has one");
    return false;
  }
  out = camera->WorldToScreenPoint(point);
  return true;
}

// Finds the point at `fraction` of the path's length, in screen pixels. For (0,0), (3,0), (3,1)
// and 0.5 the total is 4 and `want` is 2, which lies on the first piece and gives (2,0).
// Zero-length pieces are passed over to avoid dividing by 0; a single point, or a rest left by
// rounding, ends at the last point. The path must not be empty.
Vector2 Automation::AlongPath(const AutomationAction& action, float fraction, bool& ok) {
  const auto& pts = action.kind == AutomationAction::Kind::Press ? pressPath_ : action.points;
  float total = 0.0f;
  for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
  Vector2 at = pts.back();
  float want = fraction * total;
  for (size_t i = 1; i < pts.size() && total > 0.0f; ++i) {
    float len = Vector2::Distance(pts[i - 1], pts[i]);
    if (want <= len && len > 0.0f) {
      at = Vector2::Lerp(pts[i - 1], pts[i], want / len);
      break;
    }
    want -= len;
  }
  Vector2 screen;
  ok = ToScreen(action, at, screen);
  return screen;
}

Automation::Progress Automation::Run(const AutomationAction& action, float frameTime) {
  using Kind = AutomationAction::Kind;
  bool first = step_ == 0;
  // Fixed once from the first frame's length: 0.5 s at 1/60 s per frame is 30 frames. A wait of 0
  // frames is done at once and takes no frame.
  if (first) frames_ = std::max(0, static_cast<int>(std::lround(action.seconds / frameTime)));
  switch (action.kind) {
    case Kind::Wait:
      return step_++ >= frames_ ? Progress::Done : Progress::Busy;
    case Kind::Quit:
      Application::Quit();
      return Progress::Done;
    case Kind::Screenshot:
      pendingShot_ = action.file;
      return Progress::DoneThisFrame;
    case Kind::Press:
      if (first) {
        Vector2 point;
        std::string error = "no UI can be pressed in this build";
        if (!Handler() || !Handler()(action.name, point, error)) {
          Fail(action, fmt::format("cannot press '{}': {}", action.name, error));
          return Progress::Done;
        }
        // Resolved on the first frame only, so the release uses the same canvas point as the
        // press.
        pressPath_ = {point};
      }
      [[fallthrough]];
    case Kind::Tap:
    case Kind::Drag: {
      // Press on the first frame, move over the next `frames_` (at least one), release after.
      int moves = action.kind == Kind::Drag ? std::max(1, frames_) : 0;
      bool ok = true;
      float fraction = step_ == 0 ? 0.0f : std::min(1.0f, static_cast<float>(step_) / static_cast<float>(moves));
      Vector2 at = AlongPath(action, fraction, ok);
      if (!ok) return Progress::Done;
      bool last = step_ > moves;
      // With 2 moves the steps are press at 0, move to 0.5, move to 1, release at 1: four frames.
      // A finger still held from an earlier drag is moved to the first point instead of being
      // pressed again.
      if (step_ == 0 && !holding_) {
        Input::PressPointer(at);
      } else if (!last || action.hold) {
        Input::MovePointer(at);
      } else {
        Input::ReleasePointer(at);
      }
      if (last) holding_ = action.hold;
      return step_++ > moves ? Progress::DoneThisFrame : Progress::Busy;
    }
  }
  return Progress::Done;
}

void Automation::BeforeFrame(float frameTime) {
  if (!pendingShot_.empty()) return;
  while (current_ < script_.actions.size()) {
    Progress progress = Run(script_.actions[current_], frameTime);
    if (progress == Progress::Busy) return;
    ++current_;
    // Run takes step 0 as the start of an action, so the count must be cleared before the next
    // one.
    step_ = 0;
    if (progress == Progress::DoneThisFrame) return;
  }
}

void Automation::AfterFrame(const Renderer& renderer) {
  if (pendingShot_.empty()) return;
  std::string error;
  if (renderer.Capture().SavePng(pendingShot_, error)) {
    Log::Info("autoplay: saved the frame to {}", pendingShot_);
  } else {
    Log::Error("autoplay screenshot: {}", error);
    ++failures_;
  }
  // Cleared after a failed save too, or BeforeFrame would not go on with the script.
  pendingShot_.clear();
}

}  // namespace ink
