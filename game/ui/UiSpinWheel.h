#pragma once

#include "engine/ui/Animator.h"
#include "game/ui/UiPanel.h"

namespace ink {

// The win screen's multiplier wheel: its animation runs whenever the wheel is shown and tells
// the wheel, through its "X" events, which multiplier it points at; the claim freezes it there.
class UiSpinWheel final : public UiPanel {
 public:
  static constexpr const char* kMultiplierEvent = "X";

  // The multiplier shown now; 0 until the animation first sets it.
  int claimCurrent = 0;
  Ref<ui::Animator> anim;

  // Stops the wheel where it is and returns the multiplier to pay, at least 1.
  int ClaimClicked();
  // Runs the wheel from the start of its animation.
  void Spin();
  // Called by the wheel animation whenever the multiplier it shows changes.
  void X(int x);
  int GetMultipleCoin() const { return claimCurrent; }

 protected:
  void Awake() override;
  // Runs the wheel; the panel's own fade-in is not used here.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace ink
