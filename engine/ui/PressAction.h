#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace ink::ui {

// The scripted-play "press" action: finds the active UI object of a name on the root canvases
// and gives the canvas point of its centre, for the script to tap there. Refused, with a message
// saying why, when there is no such object, or it is inactive, fully transparent through its
// canvas groups, scaled to nothing or off the screen. A press whose centre is covered by another
// object still taps there, as a finger would, with a warning naming what covers it.
class PressAction {
 public:
  // Registers the action with Automation; call before scripts are loaded (they are checked
  // against the actions the build offers).
  static void Install();
  // Fills `canvasPoint` (canvas pixels, origin top left) or `error`.
  static bool Find(const std::string& name, Vector2& canvasPoint, std::string& error);
};

}  // namespace ink::ui
