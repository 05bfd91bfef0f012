#pragma once

#include "engine/physics/Collider2D.h"

namespace ink {

// A disc centred on the collider's offset. Under a non-uniform scale it takes the larger axis.
class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;

  // World units before scale; zero or less leaves the collider without a shape (with a warning).
  float radius() const { return radius_; }
  void SetRadius(float radius);

  // File fields: those of Collider2D and radius.
  void Reflect(FieldVisitor& v) override;

 protected:
  void BuildGeometry(ColliderGeometry& out) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace ink
