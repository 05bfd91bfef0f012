/*
 * Shows a modal message and runs the chosen button's action after the popup has closed.
 * RequestMessage stores the text and both actions, then activates the object, and OnEnable plays
 * the sound, turns the buttons on and fades the backdrop in. Both buttons go through Close, which
 * pops the panel stack first and calls the action last.
 */
#include "game/ui/UiMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiMessage::RequestMessage(const std::string& content, std::function<void()> first,
                               std::function<void()> second) {
  if (ui::Text* text = mainText.get()) text->SetText(content);
  callback = std::move(first);
  callback2 = std::move(second);
  gameObject().SetActive(true);
}

void UiMessage::PlayOpenSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->popup_Open_Sound);
}

void UiMessage::OnEnable() {
  PlayOpenSound();
  EnableAllButton();
  // Replaces the base panel's fade: only the backdrop fades here, from clear, on real time.
  if (ui::Image* backdrop = background.get()) {
    Tweens::Kill(*backdrop);
    backdrop->SetAlpha(0.0f);
    ui::UiTweens::Fade(*backdrop, kBackdropAlpha, kBackdropFadeSeconds).SetUpdate(true);
  }
}

void UiMessage::OnDisable() { StopAllCoroutines(); }

// `action` refers to a callback member, which a new RequestMessage overwrites, so a copy is what
// runs. An empty action just closes the popup.
void UiMessage::Close(const std::function<void()>& action) {
  SoundManager::PlayClick();
  // The action may request this very popup again; take it before the popup closes.
  std::function<void()> run = action;
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  if (run) run();
}

void UiMessage::OkOnClick() { Close(callback); }

void UiMessage::Callback2OnInvoke() { Close(callback2); }

INK_REGISTER_COMPONENT(UiMessage)

}  // namespace ink
