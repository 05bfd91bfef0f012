#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// One step of a scripted run.
struct AutomationAction {
  enum class Kind { Wait, Drag, Tap, Press, Screenshot, Quit };
  Kind kind = Kind::Wait;
  int index = 0;               // place in the script, from 0
  float seconds = 0.0f;        // wait, drag
  std::vector<Vector2> points; // drag: the path; tap: the one point
  bool worldSpace = false;     // points in world units instead of canvas pixels
  bool hold = false;           // drag: the finger stays down at the end; the next drag goes on from there
  std::string name;            // press: the UI object
  std::string file;            // screenshot: the PNG to write
};

// A script of pointer actions, read and checked whole before a run:
//   {"actions": [{"action": "wait", "seconds": 4.5},
//                {"action": "drag", "points": [[540, 1200], [700, 1100]], "seconds": 0.8, "space": "canvas"},
//                {"action": "tap", "at": [540, 1700]}, {"action": "press", "name": "PlayButton"},
//                {"action": "screenshot", "file": "shot.png"}, {"action": "quit"}]}
// Canvas points are pixels of the 1080 x 1920 canvas from the top left; "space": "world" takes
// world units. Seconds run from 0 (above 0 for a drag) to kMaxSeconds. A drag lasts 0.5 s unless
// it says otherwise; with "hold": true the finger stays down after it (through waits and
// screenshots) and the next drag carries on without a new press.
struct AutomationScript {
  // The longest wait or drag, in seconds: longer ones are refused as typos.
  static constexpr double kMaxSeconds = 3600.0;

  std::vector<AutomationAction> actions;

  // Empty, with a message naming the action (index and kind) and the field, when the text is not
  // a valid script. `pressAvailable`: whether something can resolve "press" names.
  static std::optional<AutomationScript> Parse(std::string_view text, bool pressAvailable, std::string& error);
  static std::optional<AutomationScript> Load(const std::filesystem::path& file, bool pressAvailable,
                                              std::string& error);
};

const char* ToString(AutomationAction::Kind kind);

}  // namespace ink
