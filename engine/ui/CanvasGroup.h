#pragma once

#include "engine/core/Component.h"

namespace ink::ui {

// Settings for a whole branch of the UI: its alpha multiplies the alpha of every graphic below
// it (groups below multiply in turn), interactable false makes every button below it unusable,
// and blocksRaycasts false lets the pointer pass through everything below it. ignoreParentGroups
// starts afresh here, as if there were no groups above.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() = default;

  // The branch's alpha multiplier, clamped to [0, 1].
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // False: no button of the branch can be used.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // False: the pointer passes through the branch.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  // True: the groups above do not count here.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined settings that apply to `object`: the product of the alphas from it up to the
  // first group that ignores its parents, and whether every such group is interactable and
  // blocks raycasts.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State StateOf(const GameObject& object);

  void Reflect(FieldVisitor& v) override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace ink::ui
