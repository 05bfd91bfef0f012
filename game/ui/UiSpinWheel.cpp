#include "game/ui/UiSpinWheel.h"

#include "engine/core/ComponentRegistry.h"

namespace ink {

void UiSpinWheel::Awake() {
  UiPanel::Awake();
  if (ui::Animator* wheel = anim.get()) {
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
  if (ui::Animator* wheel = anim.get()) wheel->SetEnabled(true);
}

void UiSpinWheel::ClaimClicked() {
  if (ui::Animator* wheel = anim.get()) wheel->SetEnabled(false);
}

void UiSpinWheel::X(int x) { claimCurrent = x; }

INK_REGISTER_COMPONENT(UiSpinWheel)

}  // namespace ink
