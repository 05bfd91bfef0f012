/*
 * Builds and inverts affine maps, where (a, b) and (c, d) are the images of the x and y axes.
 */
#include "engine/math/Affine2D.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ink {

Affine2D Affine2D::TRS(Vector2 translation, float degrees, Vector2 scale) {
  float r = degrees * Mathf::Deg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::Inverse() const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) return Identity();
  float inv = 1.0f / det;
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
  // The offset goes through the inverted axes, so the result maps (tx, ty) back to the origin.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace ink
