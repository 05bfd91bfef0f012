#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Drawable.h"

namespace ink {

// A line of text on the canvas for the demo scene, centred on `position` (canvas pixels).
class DemoTitle final : public Behaviour, public Drawable {
 public:
  std::string text;
  Vector2 position;
  float size = 64.0f;  // canvas pixels
  Color color = Color::black();

  DrawSpace drawSpace() const override { return DrawSpace::Canvas; }
  int sortingOrder() const override { return 0; }
  void Draw(DrawContext& context) override;
};

}  // namespace ink
