/*
 * Plays the reveal of the lost-level screen and carries out its three answers. Turning the screen
 * on reports the loss, hides the parts and starts StartAnim, which fades them in one by one with
 * the replay button last; turning it off stops the reveal. Skip waits for the ad to be granted,
 * while replay and home act at once.
 */
#include "game/ui/UiLose.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameManager.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiLose::OnEnable() {
  GameManager* game = GameManager::Instance();
  if (game) {
    FireBaseManager::Send(
        fmt::format("Level_Lose_{}_{}", ToInt(game->gameMode) + 1, FireBaseManager::GetLevel(game->pLevelCurrent)));
  }
  UiPanel::OnEnable();
  Init();
}

void UiLose::OnDisable() { StopAllCoroutines(); }

void UiLose::Init() {
  for (auto& group : canvasGroups) {
    if (group) group->SetAlpha(0.0f);
  }
  StartCoroutine(StartAnim());
}

Routine UiLose::StartAnim() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->lose_MainSfx);
  if (ui::CanvasGroup* replay = replayBtn.get()) {
    Tweens::Kill(*replay);
    replay->SetAlpha(0.0f);
    // Alpha 0 alone would still let the hidden button take taps.
    replay->SetInteractable(false);
  }
  for (auto& part : canvasGroups) {
    ui::CanvasGroup* group = part.get();
    if (!group || group == replayBtn.get()) continue;
    ui::UiTweens::Fade(*group, 1.0f, kPartFadeSeconds);
    // Longer than the 0.15 s fade, so one part is finished before the next begins. At normal speed
    // three parts start at 0, 0.2 and 0.4 s, and replay follows at 0.6 + 1.5 = 2.1 s.
    co_await WaitFor::Seconds(kPartInterval);
  }
  co_await WaitFor::SecondsRealtime(kReplayDelay);
  if (ui::CanvasGroup* replay = replayBtn.get()) {
    ui::UiTweens::Fade(*replay, 1.0f, kPartFadeSeconds);
    replay->SetInteractable(true);
  }
}

void UiLose::SkipOnClicked() {
  Ref<UiLose> self(this);
  ScreenAds::ShowRewarded([self](bool granted) {
    UiLose* lose = self.get();
    if (!lose) return;
    if (!granted) {
      lose->EnableAllButton();
      return;
    }
    lose->DisableAllButton();
    // Popped before SkipLevel, because a pop made afterwards could take the win screen off
    // instead.
    if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
    if (auto* screens = UiController::Instance()) screens->SkipLevel();
  });
}

void UiLose::ReplayOnClicked() {
  DisableAllButton();
  SoundManager::PlayClick();
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  if (GameManager* game = GameManager::Instance()) game->Replay();
}

void UiLose::HomeOnClicked() {
  DisableAllButton();
  SoundManager::PlayClick();
  UiController::GoHome(true);
}

INK_REGISTER_COMPONENT(UiLose)

}  // namespace ink
