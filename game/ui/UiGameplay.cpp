/*
 * Runs the play screen: Init resets it for a level, RequestClockTimer moves it into the countdown,
 * and the button handlers pass the player's choices to the session, the ads and the screen hub. A
 * file-level reference gives static callers the screen that is awake, and the session asks for the
 * star count through a callback installed in Awake. Screen parts are looked up before use, so an
 * unset one is skipped. Hint and skip take effect only in the ad's callback, which first checks
 * that the screen still exists.
 */
#include "game/ui/UiGameplay.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/services/MasterControl.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/TimerClockEndGame.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPause.h"

namespace ink {

namespace {
Ref<UiGameplay> instance;

void SetInteractable(const Ref<ui::Button>& button, bool on) {
  if (ui::Button* b = button.get()) b->SetInteractable(on);
}
}  // namespace

UiGameplay* UiGameplay::Instance() { return instance.get(); }

void UiGameplay::Awake() {
  UiPanel::Awake();
  // The latest screen to wake takes the slot. OnDestroy clears it only if it still holds that same
  // screen, so the late teardown of an old one cannot drop its successor.
  instance = this;
  // Answered from the play screen that exists when asked, so it never outlives it.
  GameManager::inkStarsOnScreen = [] {
    UiGameplay* hud = Instance();
    // Three stars is the answer without a play screen, and GetStarCurrent gives the same without
    // an ink meter.
    return hud ? hud->GetStarCurrent() : 3;
  };
}

void UiGameplay::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void UiGameplay::Init(int pLevel, float lengthDraw) {
  if (PencilEnergyUi* meter = energyUi.get()) meter->Init(lengthDraw);
  if (ui::Text* text = levelText.get()) text->SetText("LEVEL " + std::to_string(pLevel));
  if (TimerClockEndGame* clock = clockEndGame.get()) clock->gameObject().SetActive(false);
  isStarted = false;
  SetInteractable(hintBtn, true);
  SetInteractable(skipBtn, true);
  GameManager* game = GameManager::Instance();
  // Must follow the enabling above: on a level that opens with its hint, the button has to end up
  // off, or the player could buy what is already on screen.
  if (game && GameConfig::IsShowHintOnStartGame(game->pLevelCurrent, game->gameMode)) {
    SetInteractable(hintBtn, false);
    game->ShowHint();
  }
}

void UiGameplay::RequestClockTimer(int seconds, std::function<void()> callback) {
  if (TimerClockEndGame* clock = clockEndGame.get()) {
    clock->gameObject().SetActive(true);
    clock->RequestTimer(seconds, std::move(callback));
  }
  isStarted = true;
  // Neither purchase is offered during the countdown; Init turns both buttons on again for the
  // next level.
  SetInteractable(hintBtn, false);
  SetInteractable(skipBtn, false);
}

void UiGameplay::LoseShow() {
  if (TimerClockEndGame* clock = clockEndGame.get()) clock->LoseShow();
}

void UiGameplay::UpdateEnergyPencil(float length) {
  if (PencilEnergyUi* meter = energyUi.get()) meter->UpdateEnergy(length);
}

void UiGameplay::SetupThreeStarLength(float threeStarLength, int percentThreeStarLength) {
  if (PencilEnergyUi* meter = energyUi.get()) meter->SetupThreeStarLength(threeStarLength, percentThreeStarLength);
}

int UiGameplay::GetStarCurrent() const {
  PencilEnergyUi* meter = energyUi.get();
  return meter ? meter->GetStarCurrent() : 3;
}

void UiGameplay::OnEnable() {
  // A missing "UI" key reads as 1, so the screen is visible by default. Any other value bypasses
  // the base panel's OnEnable, which is why the branches below enable the buttons themselves.
  if (PlayerPrefs::GetInt("UI", 1) == 1) {
    UiPanel::OnEnable();
  } else if (ui::CanvasGroup* group = canvasGroup.get()) {
    // Invisible, yet every button still answers.
    Tweens::Kill(*group);
    group->SetAlpha(0.0f);
    EnableAllButton();
  } else {
    EnableAllButton();
  }
  SetInteractable(skipBtn, true);
}

void UiGameplay::OnDisable() { StopAllCoroutines(); }

void UiGameplay::PauseOnClicked() {
  Time::SetTimeScale(0.0f);
  if (auto* screens = UiController::Instance(); screens && screens->pauseUi) screens->ShowPanel(*screens->pauseUi, true);
  if (auto* sound = SoundManager::Instance()) {
    sound->Click();
    sound->ActiveBugSound(false);
  }
}

void UiGameplay::SkipOnClicked() {
  SoundManager::PlayClick();
  // Off while the ad runs, so a second tap cannot request another; the callback turns it on again
  // whether or not the reward was granted.
  SetInteractable(skipBtn, false);
  Ref<UiGameplay> self(this);
  ScreenAds::ShowRewarded([self](bool granted) {
    if (!self) return;
    SetInteractable(self->skipBtn, true);
    if (!granted) return;
    if (auto* screens = UiController::Instance()) screens->SkipLevel();
  });
}

void UiGameplay::ReplayOnClicked() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Stopped before Replay, so that nothing left over from the dropped attempt acts on the
  // restarted level.
  game->StopAllCoroutines();
  Log::Info("Replay Clicked");
  SoundManager::PlayClick();
  game->Replay();
  MasterControl::ShowInterstitialOrConsent();
}

void UiGameplay::HintOnClicked() {
  Log::Info("Hint Clicked");
  SetInteractable(hintBtn, false);
  SoundManager::PlayClick();
  Ref<UiGameplay> self(this);
  ScreenAds::ShowRewarded([self](bool earned) {
    if (!self) return;
    if (!earned) {
      // Only a refused ad gives the button back. After an earned hint it stays off until the next
      // Init.
      SetInteractable(self->hintBtn, true);
      return;
    }
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The mode is counted from one in the event name: a mode whose ToInt is 0 is sent as
    // Level_Hint_1_ followed by the level text.
    FireBaseManager::Send(
        fmt::format("Level_Hint_{}_{}", ToInt(game->gameMode) + 1, FireBaseManager::GetLevel(game->pLevelCurrent)));
    SLSystem::SetHintLevel(game->pLevelCurrent);
    game->ShowHint();
  });
}

INK_REGISTER_COMPONENT(UiGameplay)

}  // namespace ink
