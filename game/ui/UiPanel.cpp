/*
 * Collects a screen's buttons and canvas group at Awake, then turns the buttons on and fades the
 * group in each time the screen is enabled. Buttons that a click handler disabled are therefore
 * usable again at the next showing.
 */
#include "game/ui/UiPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiPanel::Awake() {
  // A list that already has entries is kept as it is; nothing is added to it.
  if (listButtons.empty()) {
    for (ui::Button* button : GetComponentsInChildren<ui::Button>(true)) listButtons.emplace_back(button);
  }
  if (!canvasGroup) canvasGroup = GetComponent<ui::CanvasGroup>();
}

void UiPanel::OnEnable() {
  EnableAllButton();
  if (ui::CanvasGroup* group = canvasGroup.get()) {
    // A fade still running would fight the new one over the alpha.
    Tweens::Kill(*group);
    group->SetAlpha(0.0f);
    ui::UiTweens::Fade(*group, 1.0f, kFadeInSeconds).SetUpdate(true);
  }
}

void UiPanel::EnableAllButton() {
  for (auto& button : listButtons) {
    if (button) button->SetInteractable(true);
  }
}

void UiPanel::DisableAllButton() {
  for (auto& button : listButtons) {
    if (button) button->SetInteractable(false);
  }
}

void UiPanel::SetTypeButtons(ui::ButtonTransition transition) {
  for (auto& button : listButtons) {
    if (button) button->SetTransition(transition);
  }
}

void UiPanel::Base_BackButtonOnClicked() {
  SoundManager::PlayClick();
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
}

}  // namespace ink
