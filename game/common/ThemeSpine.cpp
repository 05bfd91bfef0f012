/*
 * Gives up to two skeletons the skin listed for the theme. ThemedView calls Dress on each enabling
 * too, so the skeletons are initialized again then, not just on a change.
 */
#include "game/common/ThemeSpine.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

namespace ink {

void ThemeSpine::Reflect(FieldVisitor& v) {
  v.Field("skeletonAnim", skeletonAnim);
  v.Field("skeletonAnimUI", skeletonAnimUI);
  v.Field("themeSkin", themeSkin);
}

void ThemeSpine::Dress(ThemeType t) {
  auto index = static_cast<size_t>(ToInt(t));
  if (themeSkin.size() <= 1 || index >= themeSkin.size()) return;
  for (const Ref<SkeletonAnimation>& ref : {skeletonAnim, skeletonAnimUI}) {
    SkeletonAnimation* skeleton = ref.get();
    if (!skeleton) continue;
    // The name is set first so that the forced initialization below works with the new skin.
    skeleton->initialSkinName = themeSkin[index];
    skeleton->Initialize(true);
  }
}

INK_REGISTER_COMPONENT(ThemeSpine)

}  // namespace ink
