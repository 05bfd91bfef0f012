/*
 * Each draw looks up the SkeletonAnimation on the same object and hands its skeleton to the
 * drawer, placed by the object's transform and tinted with one colour. The warning flag lives
 * across draws, so a lasting fault is logged once.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ink {

INK_REGISTER_COMPONENT(SkeletonRenderer)

void SkeletonRenderer::Draw(DrawContext& context) {
  const SkeletonAnimation* animation = gameObject().GetComponent<SkeletonAnimation>();
  const Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
  if (!skeleton) {
    if (!warned_) {
      Log::Warning("\"{}\": a skeleton renderer without {}; it draws nothing", gameObject().name(),
                   animation ? "skeleton data" : "a SkeletonAnimation");
      warned_ = true;
    }
    return;
  }
  // A good draw rearms the warning, so losing the data later is reported again.
  warned_ = false;
  // Being the rightmost factor, the flip acts first, in the skeleton's own space: (2, 1) becomes
  // (-2, 1) before the object's transform applies.
  Affine2D flip{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
  drawer_.Draw(*skeleton, context.worldToScreen * transform().localToWorldMatrix() * flip, color_,
               context.tessellator);
}

void SkeletonRenderer::Reflect(FieldVisitor& v) {
  v.Field("sortingOrder", sortingOrder_);
  v.Field("color", color_);
  v.Field("flipX", flipX_);
}

}  // namespace ink
