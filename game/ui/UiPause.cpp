/*
 * Runs the pause screen: opening it stops the gameplay channel, turns the bug sound off and slides
 * the rows in. Resume and home set the time scale back to 1, while the shop leaves it alone.
 */
#include "game/ui/UiPause.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/common/SoundManager.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameManager.h"
#include "game/ui/RowSlide.h"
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
  // Ends a slide still under way, so that two coroutines never move the same rows.
  StopAllCoroutines();
  StartCoroutine(RowSlide::In(children));
}

void UiPause::BackOnClicked() {
  Time::SetTimeScale(1.0f);
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  auto* sound = SoundManager::Instance();
  if (sound) sound->Click();
  GameManager* game = GameManager::Instance();
  // The bug sound returns only in a started game where IsDeadAllBee is false; otherwise it stays
  // off, as OnEnable left it.
  if (sound && game && game->isStartedGame && !game->IsDeadAllBee()) sound->ActiveBugSound(true);
}

void UiPause::HomeOnClicked() {
  SoundManager::PlayClick();
  // The time scale is global and outlives this screen, so it is restored before leaving.
  Time::SetTimeScale(1.0f);
  UiController::GoHome(true);
}

void UiPause::ShopOnClicked() {
  FireBaseManager::Send("Shop_Pause_Click");
  SoundManager::PlayClick();
  // Over the pause screen: the game stays frozen until the player resumes.
  if (auto* screens = UiController::Instance()) screens->OpenShop();
}

INK_REGISTER_COMPONENT(UiPause)

}  // namespace ink
