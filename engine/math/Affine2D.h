#pragma once

#include "engine/math/Vector2.h"

namespace ink {

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Used for transform hierarchies and
// for drawing.
struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2D Identity() { return {}; }
  // Translate · rotate (degrees, counter-clockwise) · scale, the order a transform applies them.
  static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale);

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // The inverse map; the identity when this one is singular (a zero scale).
  Affine2D Inverse() const;
  constexpr bool operator==(const Affine2D&) const = default;
  constexpr Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
};

}  // namespace ink
