#pragma once

#include "engine/physics/Collider2D.h"

namespace ink {

// A rectangle centred on the collider's offset, in the object's local units.
class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;

  // Width and height; a zero side leaves the collider without a shape (with a warning).
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  // File fields: those of Collider2D and size.
  void Reflect(FieldVisitor& v) override;

 protected:
  void BuildGeometry(ColliderGeometry& out) override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace ink
