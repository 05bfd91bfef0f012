#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"

namespace ink {

INK_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetSprite(std::string name) { spriteName_ = std::move(name); }

const Sprite* SpriteRenderer::Resolve() {
  if (spriteName_.empty()) return nullptr;
  if (cachedGeneration_ != SpriteLibrary::generation() || cachedName_ != spriteName_) {
    cached_ = SpriteLibrary::Find(spriteName_);
    cachedName_ = spriteName_;
    cachedGeneration_ = SpriteLibrary::generation();
  }
  return cached_;
}

void SpriteRenderer::Draw(DrawContext& context) {
  const Sprite* s = Resolve();
  if (!s || color_.a <= 0.0f) return;
  Affine2D flip{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, flipY_ ? -1.0f : 1.0f, 0.0f, 0.0f};
  s->Draw(context.tessellator, context.worldToScreen * transform().localToWorldMatrix() * flip, color_);
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
  v.Field("sprite", spriteName_);
  v.Field("color", color_);
  v.Field("sortingOrder", sortingOrder_);
  v.Field("flipX", flipX_);
  v.Field("flipY", flipY_);
}

}  // namespace ink
