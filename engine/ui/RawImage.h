#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/ui/Graphic.h"

namespace ink::ui {

// A picture made at run time (a level preview, a capture) drawn over its rectangle and tinted by
// its colour. The picture is shared, so many holders may show one copy; without one it draws
// nothing. With cover on, the picture keeps its aspect and fills the rectangle, its overflow cut
// off evenly on both sides.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<const ink::Image>& texture() const { return texture_; }
  RawImage& SetTexture(std::shared_ptr<const ink::Image> texture);
  RawImage& SetCover(bool cover);

  void DrawGraphic(GraphicContext& context) override;

 private:
  std::shared_ptr<const ink::Image> texture_;
  bool cover_ = true;
};

}  // namespace ink::ui
