#include "game/ui/UiPause.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WaitFor.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiPause::OnEnable() {
  UiPanel::OnEnable();
  if (SettingsComponent* settings = settingsComponent.get()) settings->LoadInfoSettings();
  if (auto* sound = SoundManager::Instance()) {
    sound->StopSfx(sound->sfxGameplay);
    sound->ActiveBugSound(false);
  }
  Animation();
}

void UiPause::OnDisable() { StopAllCoroutines(); }

void UiPause::Animation() {
  StopAllCoroutines();
  StartCoroutine(Anim());
}

Routine UiPause::Anim() {
  for (auto& row : children) {
    if (ui::RectTransform* r = row.get()) {
      ui::UiTweens::KillPlacement(*r);
      r->SetAnchoredPosition({kRowStartX, 0.0f});
      r->gameObject().SetActive(false);
    }
  }
  for (auto& row : children) {
    ui::RectTransform* r = row.get();
    if (!r) continue;
    r->gameObject().SetActive(true);
    ui::UiTweens::AnchorPosX(*r, 0.0f, kRowSlideSeconds).SetUpdate(true);
    co_await WaitFor::SecondsRealtime(kRowInterval);
  }
}

void UiPause::BackOnClicked() {
  Time::SetTimeScale(1.0f);
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  auto* sound = SoundManager::Instance();
  if (sound) sound->Click();
  GameManager* game = GameManager::Instance();
  if (sound && game && game->isStartedGame && !game->IsDeadAllBee()) sound->ActiveBugSound(true);
}

void UiPause::HomeOnClicked() {
  if (auto* sound = SoundManager::Instance()) sound->Click();
  Time::SetTimeScale(1.0f);
  UiController::GoHome(true);
}

INK_REGISTER_COMPONENT(UiPause)

}  // namespace ink
