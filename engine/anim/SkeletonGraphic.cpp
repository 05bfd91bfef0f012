/*
 * Draws the skeleton of the SkeletonAnimation beside it, fetched anew on every draw, so a rebuilt
 * skeleton is picked up without any notice.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ink {

SkeletonGraphic& SkeletonGraphic::SetUnitSize(float canvasPixels) {
  unitSize_ = canvasPixels;
  return *this;
}

SkeletonGraphic& SkeletonGraphic::SetFlipX(bool flip) {
  flipX_ = flip;
  return *this;
}

void SkeletonGraphic::DrawGraphic(ui::GraphicContext& context) {
  const SkeletonAnimation* animation = gameObject().GetComponent<SkeletonAnimation>();
  const Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
  if (!skeleton) {
    if (!warned_) Log::Warning("\"{}\": a screen skeleton without skeleton data; it draws nothing", gameObject().name());
    warned_ = true;
    return;
  }
  // Clearing the flag once a skeleton is there lets a later loss of it warn again, once.
  warned_ = false;
  Affine2D units{flipX_ ? -unitSize_ : unitSize_, 0.0f, 0.0f, unitSize_, 0.0f, 0.0f};
  Color tint = DrawColor(context);
  // The unit scale applies before the canvas map: at 100 pixels a unit, (1, 2) becomes (100, 200),
  // or (-100, 200) when flipped.
  drawer_.Draw(*skeleton, context.toScreen * units, tint, context.tessellator);
}

void SkeletonGraphic::Reflect(FieldVisitor& v) {
  Graphic::Reflect(v);
  v.Field("unitSize", unitSize_);
  v.Field("flipX", flipX_);
}

INK_REGISTER_COMPONENT(SkeletonGraphic)

}  // namespace ink
