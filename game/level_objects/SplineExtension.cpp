#include "game/level_objects/SplineExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Spline.h"

namespace ink {

Vector2 SplineExtension::Bezier(Vector2 p0, Vector2 c1, Vector2 c2, Vector2 p3, float t) {
  float u = 1.0f - t;
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector2 SplineExtension::GetPoint(const Spline& spline, const Transform& parentTrans, float progress) {
  int n = spline.GetPointCount();
  if (n == 0 || !std::isfinite(progress)) return NO_POINT;
  float a = static_cast<float>(n - 1) * progress;
  int i = std::clamp(static_cast<int>(std::ceil(a)), 0, n - 1);
  int p = std::max(i - 1, 0);
  // Measured from the segment's start, so a whole number lands on the point it names (the end
  // of the segment before) rather than jumping back to the start of that segment.
  float t = std::clamp(a - static_cast<float>(p), 0.0f, 1.0f);
  Vector2 p0 = spline.GetPosition(p);
  Vector2 p3 = spline.GetPosition(i);
  Vector2 local = Bezier(p0, p0 + spline.GetRightTangent(p), p3 + spline.GetLeftTangent(i), p3, t);
  return parentTrans.TransformPoint(local);
}

}  // namespace ink
