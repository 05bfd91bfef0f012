#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {

float Cubic(float s, float p1, float p2) {
  float r = 1.0f - s;
  return 3.0f * r * r * s * p1 + 3.0f * r * s * s * p2 + s * s * s;
}

float CubicSlope(float s, float p1, float p2) {
  float r = 1.0f - s;
  return 3.0f * r * r * p1 + 6.0f * r * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

}  // namespace

Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
  return {Type::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

float Curve::Apply(float u) const {
  u = std::clamp(u, 0.0f, 1.0f);
  switch (type) {
    case Type::Linear: return u;
    case Type::Stepped: return u >= 1.0f ? 1.0f : 0.0f;
    case Type::Bezier: break;
  }
  // Find the curve parameter whose x is u (x grows monotonically since cx1, cx2 lie in [0, 1]):
  // Newton steps, falling back to bisection where the slope is flat.
  float lo = 0.0f, hi = 1.0f, s = u;
  for (int i = 0; i < 12; ++i) {
    float x = Cubic(s, cx1, cx2) - u;
    if (std::fabs(x) < 1e-6f) break;
    if (x > 0.0f) hi = s; else lo = s;
    float slope = CubicSlope(s, cx1, cx2);
    float next = slope > 1e-4f ? s - x / slope : 0.5f * (lo + hi);
    s = next > lo && next < hi ? next : 0.5f * (lo + hi);
  }
  return Cubic(s, cy1, cy2);
}

}  // namespace ink
