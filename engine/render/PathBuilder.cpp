/*
 * Flattens ellipses, rounded rectangles and cubic curves into points in target pixels. Ellipses
 * and corners take their point count from ArcSegments, given a radius already enlarged by
 * MaxScale, while AppendCubic derives its own from the mapped control points. Points are added to
 * `out` without clearing it, so several calls can build one path.
 */
#include "engine/render/PathBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"

namespace ink {

int PathBuilder::ArcSegments(float radiusPixels, float radians) {
  radians = std::fabs(radians);
  // Also keeps the acos argument below between 0 and 1.
  if (radiusPixels <= render::CURVE_TOLERANCE || radians <= 0.0f) return 1;
  // A chord over angle s strays r * (1 - cos(s / 2)) from its arc; this is the s where that equals
  // the tolerance. With a tolerance of 1/200 of the radius, s is about 0.2, and a full turn takes
  // 32 pieces before the clamp.
  float step = 2.0f * std::acos(1.0f - render::CURVE_TOLERANCE / radiusPixels);
  int n = static_cast<int>(std::ceil(radians / step));
  return std::clamp(n, 1, render::MAX_CIRCLE_SEGMENTS);
}

float PathBuilder::MaxScale(const Affine2D& m) {
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float sy = std::sqrt(m.c * m.c + m.d * m.d);
  return std::max(sx, sy);
}

void PathBuilder::AppendEllipse(std::vector<Vector2>& out, const Affine2D& m, Vector2 centre, Vector2 radii) {
  float r = std::max(std::fabs(radii.x), std::fabs(radii.y)) * MaxScale(m);
  int n = std::max(8, ArcSegments(r, 2.0f * Mathf::PI));
  // Stops short of the full turn, so the first point is not repeated at the end.
  for (int i = 0; i < n; ++i) {
    float t = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    out.push_back(m.Apply({centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)}));
  }
}

void PathBuilder::AppendRoundedRect(std::vector<Vector2>& out, const Affine2D& m, const Rect& rect, float radius) {
  // A 10 x 4 rectangle asked for radius 3 gets 2, which makes its short sides half circles.
  float r = std::clamp(radius, 0.0f, 0.5f * std::min(std::fabs(rect.width), std::fabs(rect.height)));
  if (r <= 0.0f) {
    for (Vector2 p : {rect.min(), Vector2{rect.xMax(), rect.y}, rect.max(), Vector2{rect.x, rect.yMax()}}) {
      out.push_back(m.Apply(p));
    }
    return;
  }
  int n = ArcSegments(r * MaxScale(m), 0.5f * Mathf::PI);
  const Vector2 centres[4] = {{rect.xMax() - r, rect.y + r},
                              {rect.xMax() - r, rect.yMax() - r},
                              {rect.x + r, rect.yMax() - r},
                              {rect.x + r, rect.y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = (static_cast<float>(corner) - 1.0f) * 0.5f * Mathf::PI;
    // Both ends of each quarter turn are added; the straight sides are the gaps between one
    // corner's last point and the next one's first.
    for (int i = 0; i <= n; ++i) {
      float t = start + 0.5f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
      out.push_back(m.Apply(centres[corner] + Vector2{std::cos(t), std::sin(t)} * r));
    }
  }
}

void PathBuilder::AppendCubic(std::vector<Vector2>& out, const Affine2D& m, Vector2 p0, Vector2 c1, Vector2 c2,
                              Vector2 p3) {
  // An affine map of a Bezier curve is the curve of its mapped controls, so the error can be
  // measured in pixels.
  Vector2 q0 = m.Apply(p0), q1 = m.Apply(c1), q2 = m.Apply(c2), q3 = m.Apply(p3);
  // Uniform steps bound the error by max|B''| / (8 n^2), and |B''| <= 6 * the largest second
  // difference of the control points.
  float dd = std::max((q0 - q1 * 2.0f + q2).magnitude(), (q1 - q2 * 2.0f + q3).magnitude());
  // A dd of 10 tolerances gives sqrt(7.5), rounded up to 3 pieces; evenly spaced controls on a
  // line give 0, which the clamp raises to 1.
  int n = static_cast<int>(std::ceil(std::sqrt(6.0f * dd / (8.0f * render::CURVE_TOLERANCE))));
  n = std::clamp(n, 1, 256);
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
    out.push_back(q0 * (u * u * u) + q1 * (3.0f * u * u * t) + q2 * (3.0f * u * t * t) + q3 * (t * t * t));
  }
}

}  // namespace ink
