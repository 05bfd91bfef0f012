#pragma once

namespace ink {

// How an animated value moves from one key to the next: straight, held until the next key
// (stepped), or along a cubic Bézier easing curve from (0, 0) to (1, 1) with control points
// (cx1, cy1) and (cx2, cy2), as CSS cubic-bezier() does.
struct Curve {
  enum class Type { Linear, Stepped, Bezier };

  Type type = Type::Linear;
  float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;

  static constexpr Curve Linear() { return {}; }
  static constexpr Curve Stepped() { return {Type::Stepped}; }
  // cx1 and cx2 are clamped to [0, 1] so time never runs backwards.
  static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

  // The eased share of the way to the next key at share `u` (0 to 1) of the time between them.
  float Apply(float u) const;
};

}  // namespace ink
