/*
 * Registers canvas groups, stores their settings and combines those that apply to an object by
 * climbing its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 0.0f; }

// Starts at the object itself: alphas 0.5 and 0.8 on the way up give 0.4, and one false flag makes
// the combined flag false.
CanvasGroup::State CanvasGroup::StateOf(const GameObject& object) {
  State state;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (!group) continue;
    state.alpha *= group->alpha_;
    state.interactable = state.interactable && group->interactable_;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
    // Checked last, so the group that ignores its parents still counts itself.
    if (group->ignoreParentGroups_) break;
  }
  return state;
}

void CanvasGroup::Reflect(FieldVisitor& v) {
  v.Field("alpha", alpha_);
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
  v.Field("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace ink::ui
