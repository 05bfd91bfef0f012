#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ink {

// The pointer as the game reads it each frame: one position and one primary button, fed by the
// mouse's left button, by the first finger on a touch screen (others are ignored: multi-touch is
// off) and by scripted play. Positions are target pixels from the top left (see Screen).
// Main thread only.
class Input {
 public:
  // Where the pointer is (depth 0).
  static Vector3 mousePosition();
  // Button 0 is the primary button (or the first finger); other buttons always read false.
  // Down and up are true for the one frame in which the press or release happened; held is true
  // from the frame of the press up to the frame before the release.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // 1 while the pointer is pressed, else 0.
  static int touchCount();

  // For the frame driver: forget the last frame's presses and releases (call before new events).
  static void BeginFrame();
  // What sits above the whole game and may take the pointer from it (a full-screen ad). Every
  // press goes to `takesPress` first (target pixels); when it answers true the game sees neither
  // that press nor its release. While `blocks` answers true the game sees no button at all: no
  // press, hold or release. Empty functions let everything through. One filter at a time.
  struct PointerFilter {
    std::function<bool(Vector2 screen)> takesPress;
    std::function<bool()> blocks;
  };
  static void SetPointerFilter(PointerFilter filter);

  // For the event pump and scripted play.
  static void MovePointer(Vector2 screen);
  static void PressPointer(Vector2 screen);
  static void ReleasePointer(Vector2 screen);
  // Nothing pressed, pointer at the origin, no filter (a new run, tests).
  static void Reset();
};

}  // namespace ink
