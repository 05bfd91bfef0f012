#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace ink {

INK_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetSprite(std::string name) { sprite_.name = std::move(name); }

void SpriteRenderer::Draw(DrawContext& context) {
  const Sprite* s = sprite_.Get();
  if (!s || color_.a <= 0.0f) return;
  Affine2D flip{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, flipY_ ? -1.0f : 1.0f, 0.0f, 0.0f};
  Affine2D m = context.worldToScreen * transform().localToWorldMatrix() * flip;
  // A moving sprite is drawn from the sprite's own kept triangles; only one that stood still
  // since the last frame is placed once and copied from then on, vertex for vertex the same.
  bool still = m == lastMap_;
  lastMap_ = m;
  if (!still) {
    s->Draw(context.tessellator, m, color_);
    return;
  }
  if (!placed_.MadeThrough(m) || s != placedSprite_ || placedGeneration_ != SpriteLibrary::generation() ||
      !(color_ == placedColor_)) {
    s->Draw(placed_.Remake(m), m, color_);
    placedSprite_ = s;
    placedGeneration_ = SpriteLibrary::generation();
    placedColor_ = color_;
  }
  placed_.AppendTo(context.tessellator.drawList(), m);
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
  v.Field("sprite", sprite_.name);
  v.Field("color", color_);
  v.Field("sortingOrder", sortingOrder_);
  v.Field("flipX", flipX_);
  v.Field("flipY", flipY_);
}

}  // namespace ink
