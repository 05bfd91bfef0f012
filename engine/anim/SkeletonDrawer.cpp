/*
 * Turns each visible slot of a posed skeleton into triangles. Draw collects the items and passes
 * them in order to DrawItem, which lets sprites draw themselves and keeps a mesh per slot for the
 * other shapes, calling Tessellate only when the kept one no longer serves.
 */
#include "engine/anim/SkeletonDrawer.h"

#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tessellator.h"

namespace ink {

void SkeletonDrawer::Draw(const Skeleton& skeleton, const Affine2D& toScreen, Color tint, Tessellator& tessellator) {
  if (tint.a <= 0.0f) return;
  // Slot indices and attachment addresses mean something only within one SkeletonData, so the
  // meshes go before the old data is let go.
  if (skeleton.sharedData() != data_) {
    slots_.clear();
    data_ = skeleton.sharedData();
  }
  items_.clear();
  skeleton.CollectDrawItems(items_);
  // Square root of the map's area scale: 50 on both axes gives a determinant of 2500 and a pen
  // scale of 50. A mirroring map has a negative determinant, hence the absolute value.
  float penScale = std::sqrt(std::fabs(toScreen.Determinant()));
  for (const Skeleton::DrawItem& item : items_) DrawItem(item, toScreen, penScale, tint, tessellator);
}

void SkeletonDrawer::DrawItem(const Skeleton::DrawItem& item, const Affine2D& toScreen, float penScale, Color tint,
                              Tessellator& tessellator) {
  const Attachment& a = *item.attachment;
  Affine2D m = toScreen * item.world;
  Color colour = item.color * tint;
  if (a.type == AttachmentType::Sprite) {
    // A missing sprite is reported once by the library and draws nothing. Sprites keep their own
    // triangles.
    if (const Sprite* sprite = SpriteLibrary::Find(a.sprite)) {
      // Stretches the sprite to the attachment's size: a sprite 2 wide shown at size 1 gets k.x =
      // 0.5.
      Vector2 k{a.size.x / sprite->size.x, a.size.y / sprite->size.y};
      sprite->Draw(tessellator, m * Affine2D{k.x, 0.0f, 0.0f, k.y, 0.0f, 0.0f}, colour);
    }
    return;
  }
  Color stroke = a.stroke.value_or(render::INK) * colour;
  Color fill = a.fill ? *a.fill * colour : Color::clear();
  float width = a.width * penScale;
  const size_t slot = static_cast<size_t>(item.slot);
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  if (!slots_[slot]) slots_[slot] = std::make_unique<SlotMesh>();
  SlotMesh& kept = *slots_[slot];
  // A new SlotMesh has no attachment, so its first draw always tessellates. Colours are compared
  // after tinting, so a fade remakes the mesh as it goes.
  if (kept.attachment != &a || !(kept.fill == fill) || !(kept.stroke == stroke) ||
      !KeptMesh::SameWidth(kept.width, width) || !kept.mesh.Fits(m)) {
    Tessellate(a, m, fill, stroke, width, kept.mesh.Remake(m));
    kept.attachment = &a;
    kept.fill = fill;
    kept.stroke = stroke;
    kept.width = width;
  }
  kept.mesh.AppendTo(tessellator.drawList(), m);
}

void SkeletonDrawer::Tessellate(const Attachment& a, const Affine2D& m, Color fill, Color stroke, float width,
                                Tessellator& tessellator) {
  switch (a.type) {
    case AttachmentType::Line:
    case AttachmentType::Polygon:
      points_.clear();
      // Points are mapped to pixels before stroking, as the width is already in pixels.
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
    case AttachmentType::Sprite:  // drawn by DrawItem from the sprite's own kept triangles
      break;
  }
}

}  // namespace ink
