/*
 * Supplies the base collider with one four-cornered polygon built from the size and offset, and
 * has it rebuilt when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderGeometry.h"

namespace ink {

INK_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("size", size_);
}

void BoxCollider2D::BuildGeometry(ColliderGeometry& out) {
  // The sign of a side is ignored: a size of (-2, 1) gives half extents 1 and 0.5.
  float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(hx > 0.0f && hy > 0.0f) || !std::isfinite(hx) || !std::isfinite(hy)) {
    WarnOnce("BoxCollider2D size has a side that is zero or not a number; the box is left out");
    return;
  }
  Vector2 o = offset();
  out.polygons.push_back({o + Vector2{-hx, -hy}, o + Vector2{hx, -hy}, o + Vector2{hx, hy}, o + Vector2{-hx, hy}});
}

}  // namespace ink
