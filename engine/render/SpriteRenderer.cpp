#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace ink {

INK_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetSprite(std::string name) { sprite_.name = std::move(name); }

void SpriteRenderer::Draw(DrawContext& context) {
  const Sprite* s = sprite_.Get();
  if (!s || color_.a <= 0.0f) return;
  Affine2D flip{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, flipY_ ? -1.0f : 1.0f, 0.0f, 0.0f};
  s->Draw(context.tessellator, context.worldToScreen * transform().localToWorldMatrix() * flip, color_);
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
  v.Field("sprite", sprite_.name);
  v.Field("color", color_);
  v.Field("sortingOrder", sortingOrder_);
  v.Field("flipX", flipX_);
  v.Field("flipY", flipY_);
}

}  // namespace ink
