/*
 * Drives the home screen: its entrance, the figures it shows and the ways from it into play, the
 * chapter lists, the shop and the settings. Start deals with the very first run and the HALLOWEEN
 * offer, while each OnEnable shrinks the parts and restarts Entrance, which fills in the figures
 * and brings the parts in step by step. The logo and the play button begin to pulse once their own
 * pops have finished. The ways into play hide this screen, set the mode and show the play screen
 * before they ask for a level.
 */
#include "game/ui/UiMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/NumberText.h"
#include "engine/core/WaitFor.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/HalloweenModeLevelController.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/services/MasterControl.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiController.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

namespace {

void Message(const std::string& text) {
  if (auto* messages = MessagePool::Instance()) messages->RequestMessage(text, {});
}

}  // namespace

void UiMenu::Start() {
  if (GameObject* panel = featureUnlockMode.get()) {
    MasterControl* ads = MasterControl::Instance();
    // Shown only under the Test ad type; without a MasterControl the panel is hidden.
    panel->SetActive(ads && ads->adsType == AdsType::Test);
  }
  GameManager* game = GameManager::Instance();
  if (!PlayerPrefs::HasKey(FIRST_RUN_KEY)) {
    // The very first run plays level 1 at once; home is for the runs after it.
    if (game) game->dataLevel.Generate();
    // Only the presence of the key is tested, not its value. The return below also keeps the
    // HALLOWEEN offer out of the first run.
    PlayerPrefs::SetInt(FIRST_RUN_KEY, 1);
    Hide();
    if (auto* hub = UiController::Instance()) hub->ShowGameplay();
    if (game) {
      game->SetGameMode(GameMode::NORMAL);
      game->LoadLevel(1, true, false);
    }
    return;
  }
  auto* theme = ThemeHandleEventManager::Instance();
  UiController* hub = UiController::Instance();
  if (hub && SLSystem::GetLevelCurrentMode(GameMode::NORMAL) > HalloweenModeLevelController::LevelUnlockMode &&
      theme && theme->themeType == ThemeType::HALLOWEEN && !PlayerPrefs::HasKey(UiController::HALLOWEEN_POPUP_KEY)) {
    // No win lies behind this offer, so the coins, level, claim and stars are all 0 and there is
    // no callback to continue with.
    hub->ShowPopupUnlockModeHalloween(0, 0, 0, 0, false, false, false, {});
  }
}

void UiMenu::OnEnable() {
  if (auto* sound = SoundManager::Instance()) sound->FadeAudio(sound->bgmMusic, 1.0f);
  // Coroutines left over from play would otherwise carry on behind the home screen.
  if (GameManager* game = GameManager::Instance()) game->StopAllCoroutines();
  UiPanel::OnEnable();
  if (ui::RectTransform* logo = logoGamePanelRect.get()) Tweens::Kill(logo->transform());
  for (const auto* rect : {&logoGamePanelRect, &coinPanelRect, &settingBtnRect, &chapterBtnRect, &shopBtnRect,
                           &playBtnRect}) {
    if (ui::RectTransform* r = rect->get()) {
      // The old tween has to go before the scale is reset, or it would overwrite the zero. The
      // HALLOWEEN button and the two sliders are not in this list; Entrance places them.
      Tweens::Kill(r->transform());
      r->transform().SetLocalScale({0, 0, 1});
    }
  }
  Animation();
  FireBaseManager::Send("Scene_Home");
}

void UiMenu::OnDisable() {
  StopAllCoroutines();
  logoPulsing_ = playPulsing_ = false;
  if (ui::RectTransform* logo = logoGamePanelRect.get()) Tweens::Kill(logo->transform());
  // The play button's pulse loops without end, so it has to be killed here or it would go on
  // scaling a hidden button.
  if (ui::RectTransform* play = playBtnRect.get()) Tweens::Kill(play->transform());
}

void UiMenu::Init() {
  if (UiCoinPanel* coins = coinPanel.get()) coins->UpdateTextCoin(SLSystem::pCoin());
  int total = GameConfig::GetTotalLevel(GameMode::NORMAL);
  // The star bar is full at three stars a level: 100 levels would make its end 300.
  if (UiSliderMenu* stars = starSlider.get()) stars->Init(GameConfig::GetTotalStars(GameMode::NORMAL), 3 * total);
  // Keeps the reached level within the bar: with 100 levels, 0 shows as 1 and 101 as 100. The
  // clamp needs a total of at least 1.
  if (UiSliderMenu* levels = levelSlider.get()) levels->Init(std::clamp(SLSystem::pLevel(), 1, total), total);
}

void UiMenu::Animation() {
  // Ends an entrance or logo pulse that is still running, so two of them never drive the same
  // parts.
  StopAllCoroutines();
  logoPulsing_ = playPulsing_ = false;
  StartCoroutine(Entrance());
}

// Grows a part from whatever scale it has to 1; the zero set beforehand in OnEnable or Entrance is
// what makes it appear from nothing.
void UiMenu::Pop(const Ref<ui::RectTransform>& rect, float seconds) {
  if (ui::RectTransform* r = rect.get()) {
    Tweens::Scale(r->transform(), 1.0f, seconds).SetEase(Ease::OutBack).SetUpdate(true);
  }
}

Routine UiMenu::Entrance() {
  // The two bars start equally far from their places on opposite sides, and both slide to 0 below.
  if (ui::RectTransform* stars = starSliderRect.get()) stars->SetAnchoredPositionX(-kSlideFrom);
  if (ui::RectTransform* levels = levelSliderRect.get()) levels->SetAnchoredPositionX(kSlideFrom);
  if (ui::RectTransform* halloween = halloweenBtnRect.get()) halloween->transform().SetLocalScale({0, 0, 1});
  // The sliders count up only once their objects are awake, a frame after the screen's own.
  co_await NextFrame{};
  Init();
  if (ui::RectTransform* logo = logoGamePanelRect.get()) {
    Ref<UiMenu> self(this);
    Tweens::Scale(logo->transform(), 1.0f, kLogoPopSeconds).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([self] {
      // A pop may end when the menu is hidden or gone. A pulse started then would have missed the
      // stop in OnDisable.
      if (UiMenu* menu = self.get(); menu && menu->gameObject().activeInHierarchy()) {
        menu->logoPulsing_ = true;
        menu->StartCoroutine(menu->AnimScaleLogo());
      }
    });
  }
  for (const auto* rect : {&starSliderRect, &levelSliderRect}) {
    if (ui::RectTransform* r = rect->get()) {
      ui::UiTweens::AnchorPosX(*r, 0.0f, kPopSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    }
  }
  // Counted from the moment the bars start to slide, settings pops after one step, the coins after
  // two, HALLOWEEN and chapters after three, the shop after four and play after five.
  co_await WaitFor::SecondsRealtime(kStepSeconds);
  Pop(settingBtnRect);
  co_await WaitFor::SecondsRealtime(kStepSeconds);
  Pop(coinPanelRect);
  co_await WaitFor::SecondsRealtime(kStepSeconds);
  Pop(halloweenBtnRect);
  Pop(chapterBtnRect);
  co_await WaitFor::SecondsRealtime(kStepSeconds);
  Pop(shopBtnRect);
  co_await WaitFor::SecondsRealtime(kStepSeconds);
  if (ui::RectTransform* play = playBtnRect.get()) {
    Ref<UiMenu> self(this);
    // Written out instead of calling Pop because the pulse has to wait for the end of this tween;
    // started earlier, it would kill the pop.
    Tweens::Scale(play->transform(), 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([self] {
      if (UiMenu* menu = self.get(); menu && menu->gameObject().activeInHierarchy()) menu->AnimScalePlayButton();
    });
  }
}

Routine UiMenu::AnimScaleLogo() {
  for (;;) {
    // The wait does not include the beat itself, which takes 0.2 s up to 1.1 and 0.1 s back. The
    // interval must stay above 0.3 s or the beats would overlap.
    co_await WaitFor::SecondsRealtime(kLogoBeatEvery);
    ui::RectTransform* logo = logoGamePanelRect.get();
    if (!logo) co_return;
    Ref<ui::RectTransform> ref(logo);
    Tweens::Scale(logo->transform(), 1.1f, 0.2f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([ref] {
      if (ref) Tweens::Scale(ref->transform(), 1.0f, 0.1f).SetUpdate(true);
    });
  }
}

void UiMenu::AnimScalePlayButton() {
  ui::RectTransform* play = playBtnRect.get();
  if (!play) return;
  playPulsing_ = true;
  Tweens::Kill(play->transform());
  // Swings between the current scale and 1.2, so a full beat from 1 and back lasts 1.6 s. It
  // repeats until OnDisable or OnEnable kills it.
  Tweens::Scale(play->transform(), 1.2f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
}

void UiMenu::Hide() { gameObject().SetActive(false); }

void UiMenu::PlayGameOnClicked() {
  GameManager* game = GameManager::Instance();
  // Checked before Hide, so without a game manager the home screen stays up.
  if (!game) return;
  Hide();
  // Home always plays the normal mode, whichever mode was played last.
  game->SetGameMode(GameMode::NORMAL);
  SoundManager::PlayClick();
  if (auto* hub = UiController::Instance()) hub->ShowGameplay();
  game->LoadLevel(SLSystem::pLevel(), true, false);
}

void UiMenu::LevelSelectOnClicked() {
  UiController* hub = UiController::Instance();
  if (!hub) return;
  // The mode has to be set first, because ShowLevelSelect lists the chapters of whichever mode
  // that screen was last given.
  if (TW_UiSelectChapter* chapters = hub->uiSelectChapter.get()) chapters->SetupGameMode(GameMode::NORMAL);
  FireBaseManager::Send("Select_Level_Click");
  SoundManager::PlayClick();
  Hide();
  hub->ShowLevelSelect();
}

void UiMenu::LevelHalloweenOnClicked() {
  UiController* hub = UiController::Instance();
  if (!hub) return;
  if (TW_UiSelectChapter* chapters = hub->uiSelectChapter.get()) chapters->SetupGameMode(GameMode::HALLOWEEN);
  // A level equal to the limit still counts as locked, the same bound as in Start. Returning
  // before Hide keeps the home screen up under the message.
  if (SLSystem::GetLevelCurrentMode(GameMode::NORMAL) <= HalloweenModeLevelController::LevelUnlockMode) {
    Message("Play to level 30 in NORMAL MODE to unlock");
    return;
  }
  PlayerPrefs::SetInt(FIRST_CLICK_HALLOWEEN_KEY, 1);
  Hide();
  SoundManager::PlayClick();
  hub->ShowLevelSelect();
}

void UiMenu::ShopOnClicked() {
  SoundManager::PlayClick();
  if (auto* hub = UiController::Instance()) hub->OpenShop();
  FireBaseManager::Send("Shop_Home_Click");
}

void UiMenu::SettingsOnClicked() {
  SoundManager::PlayClick();
  if (auto* hub = UiController::Instance()) hub->OpenSettings();
}

void UiMenu::OnJoinLevel(GameMode mode) {
  // Modes other than NORMAL read the HALLOWEEN field, and an unset field counts as empty text.
  const ui::Text* entry = (mode == GameMode::NORMAL ? input : inputHalloween).get();
  std::string text = entry ? entry->text() : std::string();
  auto level = NumberText::Parse<int>(text);
  // Parsed before anything changes, so a bad entry leaves the screen and the mode as they were.
  if (!level) {
    Message("'" + text + "' is not a level number");
    return;
  }
  GameManager* game = GameManager::Instance();
  if (!game) return;
  Hide();
  SoundManager::PlayClick();
  game->SetGameMode(mode);
  if (auto* hub = UiController::Instance()) hub->ShowGameplay();
  game->JoinGameEditor(*level);
}

INK_REGISTER_COMPONENT(UiMenu)

}  // namespace ink
