#pragma once

#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace ink {

// Flattens curves into point lists for the tessellator. Shapes are given in their own units and
// mapped through `m` into target pixels; curves are split finely enough that the flattened line
// stays within the curve tolerance in pixels, however much `m` scales them.
class PathBuilder {
 public:
  // The closed outline of an ellipse (a circle when the radii are equal), counter-clockwise in its
  // own units.
  static void AppendEllipse(std::vector<Vector2>& out, const Affine2D& m, Vector2 centre, Vector2 radii);
  // The closed outline of a rectangle whose corners are rounded with `radius` (clamped to half the
  // shorter side; 0: sharp corners).
  static void AppendRoundedRect(std::vector<Vector2>& out, const Affine2D& m, const Rect& rect, float radius);
  // The cubic Bezier curve from p0 (not appended) through the controls to p3 (appended).
  static void AppendCubic(std::vector<Vector2>& out, const Affine2D& m, Vector2 p0, Vector2 c1, Vector2 c2,
                          Vector2 p3);
  // How many straight pieces an arc of `radians` needs at a radius of `radiusPixels`.
  static int ArcSegments(float radiusPixels, float radians);
  // The largest factor by which `m` stretches a length.
  static float MaxScale(const Affine2D& m);
};

}  // namespace ink
