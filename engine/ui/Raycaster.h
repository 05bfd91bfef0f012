#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Vector2.h"

namespace ink::ui {

class Graphic;
class RectTransform;

// Finds what the pointer touches: the top-most raycast-target graphic under a screen point,
// searching the root canvases from the front, each branch in reverse drawing order. Canvas
// groups that do not block raycasts let it through; a RectMask hides its children outside its
// rectangle. Transparent graphics still catch the pointer (an invisible HUD keeps working).
class Raycaster {
 public:
  // The graphic hit at `screen` (target pixels), or null.
  static Graphic* Raycast(Vector2 screen);

 private:
  static Graphic* Walk(const RectTransform& node, const RectTransform* parent, Vector2 screen, bool blocks,
                       const Affine2D& worldToScreen);
};

}  // namespace ink::ui
