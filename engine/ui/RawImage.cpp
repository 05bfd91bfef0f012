/*
 * Draws a shared run-time picture as one tinted quad. Covering is done by narrowing the part of
 * the texture that is sampled, so the quad always fills the rectangle and no clipping is needed.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Tessellator.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(RawImage)

RawImage& RawImage::SetTexture(std::shared_ptr<const ink::Image> texture) {
  texture_ = std::move(texture);
  return *this;
}

RawImage& RawImage::SetCover(bool cover) {
  cover_ = cover;
  return *this;
}

void RawImage::DrawGraphic(GraphicContext& context) {
  if (!texture_ || texture_->empty()) return;
  Color c = DrawColor(context);
  if (c.a <= 0.0f) return;
  const Rect& r = context.rect;
  Rect uv{0, 0, 1, 1};
  if (cover_ && r.width > 0.0f && r.height > 0.0f) {
    float picture = static_cast<float>(texture_->width()) / static_cast<float>(texture_->height());
    float frame = r.width / r.height;
    // A 200 by 100 picture in a square frame has aspects 2 and 1: uv.width becomes 0.5 and uv.x
    // 0.25, which shows the middle half.
    if (picture > frame) {
      uv.width = frame / picture;
      uv.x = 0.5f * (1.0f - uv.width);
    } else {
      uv.height = picture / frame;
      uv.y = 0.5f * (1.0f - uv.height);
    }
  }
  Vector2 corners[4] = {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}};
  for (Vector2& p : corners) p = context.toScreen.Apply(p);
  context.tessellator.DrawImage(*texture_, corners, c, uv);
}

}  // namespace ink::ui
