/*
 * Supplies the base collider with one circle built from the radius and offset, and has it rebuilt
 * when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderGeometry.h"

namespace ink {

INK_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("radius", radius_);
}

void CircleCollider2D::BuildGeometry(ColliderGeometry& out) {
  // The negated comparison also catches NaN, and the second test catches infinity.
  if (!(radius_ > 0.0f) || !std::isfinite(radius_)) {
    WarnOnce("CircleCollider2D radius is not above zero; the circle is left out");
    return;
  }
  out.circles.push_back({offset(), radius_});
}

}  // namespace ink
