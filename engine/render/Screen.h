#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Vector2.h"

namespace ink {

// The picture the game draws into, in target pixels: origin at the top left, x right, y down
// (the pointer reports positions the same way). The 1080 x 1920 reference canvas that screens
// and scripted input use is fitted inside it, centred and scaled evenly so all of it shows.
// Main thread only.
class Screen {
 public:
  static int width();
  static int height();
  // Set by the renderer at the start of each frame (and by tests); sizes below 1 read as 1.
  static void SetSize(int width, int height);

  // Target pixels per canvas pixel.
  static float canvasScale();
  static Vector2 CanvasToScreen(Vector2 canvas);
  static Vector2 ScreenToCanvas(Vector2 screen);
  static Affine2D canvasToScreenMatrix();
};

}  // namespace ink
