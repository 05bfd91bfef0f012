/*
 * Runs the three-star offer. Init stores what each answer does and sets the stars; enabling the
 * panel then plays a staged entrance of backdrop, replay, collect and skip. The two touch
 * different images, so Init can run before the panel is active. Skip and replay run their action
 * at once, while collect waits for the ad to report a reward.
 */
#include "game/ui/UiCollectThreeStars.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameManager.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/UiPanelController.h"

namespace ink {

namespace {

void Pop(ui::RectTransform& button) {
  // An earlier pop that is still running would fight the new one over the scale.
  Tweens::Kill(button.transform());
  button.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  Tweens::Scale(button.transform(), 1.0f, 0.3f).SetEase(Ease::OutBounce).SetUpdate(true);
}


}  // namespace

void UiCollectThreeStars::Init(int star, std::function<void()> claim3Star, std::function<void()> skip,
                               std::function<void()> replay) {
  claim3StarAction = std::move(claim3Star);
  skipAction = std::move(skip);
  replayAction = std::move(replay);
  for (size_t i = 0; i < starsImg.size(); ++i) {
    ui::Image* slot = starsImg[i].get();
    if (!slot) continue;
    // The blink loops without end, so one from an earlier offer has to be stopped or it would go
    // on fading a star that is now earned.
    Tweens::Kill(*slot);
    slot->SetColor(Color::white());
    slot->gameObject().SetActive(true);
    // With one star earned, slot 0 stays steady and slots 1 and 2 blink.
    if (static_cast<int>(i) >= star) {
      slot->SetAlpha(kBlinkLowAlpha);
      ui::UiTweens::Fade(*slot, 1.0f, kBlinkSeconds).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    }
  }
}

void UiCollectThreeStars::OnEnable() {
  EnableAllButton();
  StartCoroutine(Anim());
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->popup_Open_Sound);
}

// Closing midway drops the steps still waiting, so the next opening does not run beside an old
// entrance.
void UiCollectThreeStars::OnDisable() { StopAllCoroutines(); }

Routine UiCollectThreeStars::Anim() {
  if (ui::Image* backdrop = background.get()) {
    Tweens::Kill(*backdrop);
    backdrop->SetAlpha(0.0f);
    ui::UiTweens::Fade(*backdrop, kBackdropAlpha, 0.25f).SetUpdate(true);
  }
  if (ui::RectTransform* skip = skipBtn.get()) skip->gameObject().SetActive(false);
  // Both start at zero scale, so collect stays unseen until its turn, also when the offer opens
  // again.
  for (auto* button : {replayBtn.get(), collectBtn.get()}) {
    if (button) button->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  }
  if (ui::RectTransform* replay = replayBtn.get()) Pop(*replay);
  co_await WaitFor::SecondsRealtime(kCollectDelay);
  if (ui::RectTransform* collect = collectBtn.get()) Pop(*collect);
  // Collect's delay has already passed: 1.45 - 0.15 leaves 1.3 seconds, which puts skip at 1.45
  // from the opening.
  co_await WaitFor::SecondsRealtime(kSkipDelay - kCollectDelay);
  if (ui::RectTransform* skip = skipBtn.get()) {
    skip->gameObject().SetActive(true);
    if (auto* image = skip->GetComponent<ui::Image>()) {
      Tweens::Kill(*image);
      image->SetAlpha(0.0f);
      ui::UiTweens::Fade(*image, 1.0f, 0.2f).SetUpdate(true);
    }
  }
}

void UiCollectThreeStars::Claim3StarsOnClicked() {
  // The ad answers through a handle, not a raw pointer, so the answer can tell when the panel is
  // gone.
  Ref<UiCollectThreeStars> self(this);
  ScreenAds::ShowRewarded([self](bool granted) {
    UiCollectThreeStars* offer = self.get();
    if (!offer) return;
    if (!granted) {
      // Without a reward nothing is collected, and the player can choose again.
      offer->EnableAllButton();
      return;
    }
    GameManager* game = GameManager::Instance();
    int level = game ? game->pLevelCurrent : 0;
    FireBaseManager::Send(fmt::format("GET_FULL_STAR_{}", FireBaseManager::GetLevel(level)));
    offer->DisableAllButton();
    // The action saves the three stars together with the coins they bring.
    SoundManager::PlayClick();
    // Runs a copy, which stays alive even if the action replaces the stored one or destroys the
    // panel.
    if (auto action = offer->claim3StarAction) action();
  });
}

void UiCollectThreeStars::SkipOnClicked() {
  DisableAllButton();
  SoundManager::PlayClick();
  if (auto action = skipAction) action();
}

void UiCollectThreeStars::ReplayOnClicked() {
  DisableAllButton();
  // Not BackPanel: that would show the win screen waiting below (with its chime) for a frame.
  if (auto* panels = UiPanelController::Instance()) panels->DeleteLastPopup();
  SoundManager::PlayClick();
  if (auto action = replayAction) action();
}

INK_REGISTER_COMPONENT(UiCollectThreeStars)

}  // namespace ink
