#pragma once

#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink::test {

// The spine of the drawn line's outline: the stroke thinned to points 0.12 apart, then the true
// last point appended.
inline std::vector<Vector2> StrokeSpine(const std::vector<Vector2>& stroke) {
  std::vector<Vector2> kept;
  for (Vector2 p : stroke) {
    if (kept.empty() || Vector2::Distance(p, kept.back()) >= 0.12f) kept.push_back(p);
  }
  kept.push_back(stroke.back());
  return kept;
}

// The closed outline the game builds around a drawn stroke: its spine offset by half the (10%
// widened) width on either side, one side running forward and the other coming back.
inline std::vector<Vector2> StrokeBand(const std::vector<Vector2>& stroke, float width) {
  std::vector<Vector2> kept = StrokeSpine(stroke);
  float h = width * 1.1f * 0.5f;
  std::vector<Vector2> right, left;
  for (size_t i = 0; i + 1 < kept.size(); ++i) {
    Vector2 p = kept[i], q = kept[i + 1];
    float a = std::atan2(p.y - q.y, p.x - q.x) + 1.5707964f;
    right.push_back({p.x + h * std::cos(a), p.y + h * std::sin(a)});
    left.push_back({p.x - h * std::cos(a), p.y - h * std::sin(a)});
  }
  std::vector<Vector2> outline(left.rbegin(), left.rend());
  outline.insert(outline.end(), right.begin(), right.end());
  return outline;
}

// A zigzag stroke: `teeth` strokes of `length` going up and down at `angle` degrees from the
// vertical, sampled every `step`, starting at `start`.
inline std::vector<Vector2> Zigzag(Vector2 start, int teeth, float length, float angle, float step) {
  std::vector<Vector2> points{start};
  float r = angle * 3.14159265f / 180.0f;
  for (int t = 0; t < teeth; ++t) {
    Vector2 dir{std::sin(r), t % 2 == 0 ? -std::cos(r) : std::cos(r)};
    Vector2 from = points.back();
    int n = static_cast<int>(length / step);
    for (int i = 1; i <= n; ++i) points.push_back(from + dir * (step * static_cast<float>(i)));
  }
  return points;
}

}  // namespace ink::test
