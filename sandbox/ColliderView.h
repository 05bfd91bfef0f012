#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/Drawable.h"

namespace ink {

// Draws the outline of every active collider of its scene over the picture, as the physics sees
// it: solid shapes in blue, triggers in orange. For checking that shapes match their pictures and
// for seeing invisible walls.
class ColliderView final : public Behaviour, public Drawable {
 public:
  ColliderView() = default;

  int sortingOrder() const override { return 1000; }
  void Draw(DrawContext& context) override;

 private:
  std::vector<Vector2> outline_;  // kept between frames
};

}  // namespace ink
