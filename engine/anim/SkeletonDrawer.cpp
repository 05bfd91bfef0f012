#include "engine/anim/SkeletonDrawer.h"

#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tessellator.h"

namespace ink {

void SkeletonDrawer::Draw(const Skeleton& skeleton, const Affine2D& toScreen, Color tint, Tessellator& tessellator) {
  if (tint.a <= 0.0f) return;
  items_.clear();
  skeleton.CollectDrawItems(items_);
  float penScale = std::sqrt(std::fabs(toScreen.Determinant()));
  for (const Skeleton::DrawItem& item : items_) DrawItem(item, toScreen, penScale, tint, tessellator);
}

void SkeletonDrawer::DrawItem(const Skeleton::DrawItem& item, const Affine2D& toScreen, float penScale, Color tint,
                              Tessellator& tessellator) {
  const Attachment& a = *item.attachment;
  Affine2D m = toScreen * item.world;
  Color colour = item.color * tint;
  Color stroke = a.stroke.value_or(render::INK) * colour;
  Color fill = a.fill ? *a.fill * colour : Color::clear();
  float width = a.width * penScale;
  switch (a.type) {
    case AttachmentType::Line:
    case AttachmentType::Polygon:
      points_.clear();
      for (Vector2 p : a.points) points_.push_back(m.Apply(p));
      if (a.type == AttachmentType::Line) {
        tessellator.StrokePath(points_, width, stroke, a.closed);
        break;
      }
      if (fill.a > 0.0f) tessellator.FillPath(points_, fill);
      if (width > 0.0f) tessellator.StrokePath(points_, width, stroke, true);
      break;
    case AttachmentType::Circle:
    case AttachmentType::Ellipse:
      tessellator.DrawEllipse(m, Vector2::zero(), a.radii, fill, stroke, width);
      break;
    case AttachmentType::Sprite:
      // A missing sprite is reported once by the library and draws nothing.
      if (const Sprite* sprite = SpriteLibrary::Find(a.sprite)) {
        Vector2 k{a.size.x / sprite->size.x, a.size.y / sprite->size.y};
        sprite->Draw(tessellator, m * Affine2D{k.x, 0.0f, 0.0f, k.y, 0.0f, 0.0f}, colour);
      }
      break;
  }
}

}  // namespace ink
