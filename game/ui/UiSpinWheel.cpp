/*
 * Turns the wheel animation's events into the multiplier a claim pays. Each matching event goes
 * through X into claimCurrent, and ClaimClicked disables the animator and returns that value.
 */
#include "game/ui/UiSpinWheel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace ink {

void UiSpinWheel::Awake() {
  UiPanel::Awake();
  if (ui::Animator* wheel = anim.get()) {
    // The animator may outlive the wheel, so the handler checks a Ref and OnDestroy unsubscribes
    // it.
    Ref<UiSpinWheel> self(this);
    subscription_ = wheel->onEvent.Subscribe([self](const std::string& name, int value) {
      if (self && name == kMultiplierEvent) self->X(value);
    });
  }
}

void UiSpinWheel::OnDestroy() {
  if (ui::Animator* wheel = anim.get()) wheel->onEvent.Unsubscribe(subscription_);
}

void UiSpinWheel::OnEnable() { Spin(); }

void UiSpinWheel::Spin() {
  // claimCurrent keeps its last multiplier until the next event arrives.
  if (ui::Animator* wheel = anim.get()) wheel->SetEnabled(true);
}

int UiSpinWheel::ClaimClicked() {
  if (ui::Animator* wheel = anim.get()) wheel->SetEnabled(false);
  if (claimCurrent < 1) {
    // A wheel that never pointed at a zone would take the base claim back off the total.
    Log::Warning("claim wheel gave x{}; the claim stays as it is", claimCurrent);
    return 1;
  }
  return claimCurrent;
}

void UiSpinWheel::X(int x) { claimCurrent = x; }

INK_REGISTER_COMPONENT(UiSpinWheel)

}  // namespace ink
