#pragma once

#include "engine/math/Vector2.h"

namespace ink {

class Spline;
class Transform;

// Points along a spline, for things that follow a ground's curve (the tutorial hand's path).
class SplineExtension {
 public:
  // What GetPoint answers for a spline it cannot evaluate: far off screen, where nothing shows.
  static constexpr Vector2 NO_POINT{1000.0f, 1000.0f};

  // The point `progress` (0 to 1) along the whole spline, point to point, in world units: the
  // spline is in `parentTrans`'s local space. Progress 0 is the first point and 1 the last; at a
  // point itself a segment starts where the previous one ended, so the path is continuous.
  static Vector2 GetPoint(const Spline& spline, const Transform& parentTrans, float progress);
  // The cubic Bezier curve from p0 through the controls c1, c2 to p3, at t (0 to 1).
  static Vector2 Bezier(Vector2 p0, Vector2 c1, Vector2 c2, Vector2 p3, float t);
};

}  // namespace ink
