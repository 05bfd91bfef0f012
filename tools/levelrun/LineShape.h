#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// Shapes of lines a player would draw, as world points, and the changes the search makes to them.
class LineShape {
 public:
  using Points = std::vector<Vector2>;

  // The part of the world the screen shows; a line beyond it could not be drawn.
  static constexpr float kHalfWidth = 5.3f;
  static constexpr float kHalfHeight = 9.5f;

  static bool OnScreen(const Points& line);
  // A dome from (left, leftBase) up to `top` and down to (right, rightBase): steep sides and a
  // round crown, as a finger draws one.
  static Points Arch(float left, float right, float leftBase, float rightBase, float top);
  // The same with straight sides and a flat lid, its corners cut.
  static Points Box(float left, float right, float leftBase, float rightBase, float top);
  static Points Segment(Vector2 from, Vector2 to);
  // Up a wall at `x` from `base` to `top`, then across to `overTo` just under the top.
  static Points Hook(float x, float base, float top, float overTo);
  static Points Moved(const Points& line, Vector2 by);
  // Stretched about its middle, `sx` across and `sy` up from its lowest point.
  static Points Scaled(const Points& line, float sx, float sy);
  // With the end at `fromEnd` (0 the first, 1 the last) pulled a share `by` of its segment back.
  static Points Shortened(const Points& line, int fromEnd, float by);
};

}  // namespace ink
