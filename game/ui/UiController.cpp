/*
 * Connects the game session to the screens: session events come in, and panels are pushed on the
 * stack, loaded and activated in answer. A settled win goes through AfterWinSettled, which may
 * first announce a skin, to LoadWin, which picks the win screen, the three-star offer or the
 * Halloween offer. Popups receive their answers as callbacks, and these pick the flow up again
 * with the win's values. The win screen is put on the stack by PushWin and activated separately,
 * so other panels can be shown over it first.
 */
#include "game/ui/UiController.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ParticleEffect.h"
#include "game/actors/MainCharacter.h"
#include "game/common/SoundManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/progress/SLSystem.h"
#include "game/progress/SkinController.h"
#include "game/services/MasterControl.h"
#include "game/session/GameManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/MessageUseSkinUi.h"
#include "game/ui/RateMessage.h"
#include "game/ui/UiCollectThreeStars.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiSettings.h"
#include "game/ui/UiShop.h"
#include "game/ui/UiWin.h"
#include "game/ui/UnlockConditionSkin.h"
#include "game/ui/UnlockGameModeHalloween.h"

namespace ink {

namespace {

// The usual end of the win flow, safe to keep in a popup's answer.
void ShowWinOfHub() {
  if (auto* hub = UiController::Instance()) hub->ShowWinScreen();
}

template <class... Args, class Listener>
std::function<void()> Listen(Event<Args...>& event, Listener listener) {
  // The returned function undoes exactly this subscription. It holds the event by reference, so
  // the event has to outlive it, as the static ones used here do.
  int id = event.Subscribe(std::move(listener));
  return [&event, id] { event.Unsubscribe(id); };
}

}  // namespace

void UiController::Awake() {
  Singleton::Awake();
  SubscribeToSession();
}

void UiController::OnDestroy() {
  // The listeners hold this object, so they have to be gone before it is.
  UnsubscribeFromSession();
  Singleton::OnDestroy();
}

void UiController::SubscribeToSession() {
  // Assigning replaces the list without running the old undo functions, so a second call needs
  // UnsubscribeFromSession before it.
  unsubscribe_ = {
      Listen(GameManager::eventLevelUnavailable, OnLevelUnavailable),
      Listen(GameManager::eventLevelReady,
             [this](int pLevel, float threeStarLength, int percent) {
               LoadUi(pLevel, GameManager::kInkCapacity);
               SetupThreeStarLength(threeStarLength, percent);
             }),
      Listen(GameManager::eventPlayStarted,
             [this] {
               // The clock's answer finds the game when it fires, so it holds no pointer that
               // could go stale during the count.
               RequestTimerEndGame([] {
                 if (GameManager* game = GameManager::Instance()) game->OnClockEnd();
               });
             }),
      Listen(GameManager::eventWinSettled,
             [this](int pCoin, int pLevel, int coinClaim, int star) { AfterWinSettled(pCoin, pLevel, coinClaim, star); }),
      Listen(GameManager::eventLoseScreen,
             [this] {
               if (UiLose* lose = loseUi.get()) ShowPanel(*lose, true);
             }),
      Listen(GameManager::eventPlayScreenAlone,
             [this] {
               if (auto* panels = UiPanelController::Instance()) panels->ClearPanel();
               ShowGameplay();
             }),
      Listen(MainCharacter::eventLost, [this] { LoseShow(); }),
      Listen(Drawer::eventInkUsed, [this](float length) { UpdateLengthPencil(length); }),
  };
  // Answered from whatever screens exist when asked, so it never outlives them.
  GameManager::playScreenCovered = [] {
    UiPanelController* panels = UiPanelController::Instance();
    UiController* screens = Instance();
    const UiPanel* top = panels ? panels->GetLastPopup() : nullptr;
    const UiPanel* play = screens ? screens->gameplayUi.get() : nullptr;
    // Compares what is on top with the play screen. An empty stack under an existing play screen
    // counts as covered; if both are null, it does not.
    return top != play;
  };
}

void UiController::UnsubscribeFromSession() {
  for (auto& undo : unsubscribe_) undo();
  // Emptied so that a second call does not undo the same subscriptions again.
  unsubscribe_.clear();
}

void UiController::OnLevelUnavailable(int level, bool asked) {
  // Never an empty field: whatever was on screen goes, the won levels stay won.
  GoHome(false);
  // The player lands on home either way; the message comes only for a level that was asked for.
  if (!asked) return;
  if (auto* messages = MessagePool::Instance()) {
    messages->RequestMessage(fmt::format("LEVEL {}\ncould not be opened", level), {});
  }
}

void UiController::ShowPanel(UiPanel& panel, bool active) {
  // Pushed before it is activated, so code that runs on activation already finds the panel on the
  // stack. With active false the panel is stacked and set inactive.
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(panel);
  panel.gameObject().SetActive(active);
}

void UiController::ShowGameplay() {
  if (UiGameplay* hud = gameplayUi.get()) ShowPanel(*hud, true);
}

void UiController::ShowHome() {
  if (UiMenu* home = menuUI.get()) ShowPanel(*home, true);
}

void UiController::ShowLevelSelect() {
  if (TW_UiSelectChapter* chapters = uiSelectChapter.get()) ShowPanel(*chapters, true);
}

void UiController::LeaveForChapters(GameMode mode) {
  // Puts home on the stack first, so the chapter list has it underneath; home itself is then
  // hidden.
  GoHome(false);
  if (UiMenu* home = menuUI.get()) home->gameObject().SetActive(false);
  // The list reads its mode when it is enabled, so the mode has to be set before it is shown.
  if (TW_UiSelectChapter* chapters = uiSelectChapter.get()) chapters->SetupGameMode(mode);
  ShowLevelSelect();
}

void UiController::GoHome(bool askInterstitial) {
  if (GameManager* game = GameManager::Instance()) game->ClearGame();
  // The stack is emptied before home is pushed; the other way round home would be cleared with the
  // rest.
  if (auto* panels = UiPanelController::Instance()) panels->ClearPanel();
  if (askInterstitial) MasterControl::ShowInterstitialOrConsent();
  if (auto* screens = Instance()) screens->ShowHome();
}

void UiController::ShowWinScreen() {
  // Activates the win screen without putting it on the stack; the win flow does that beforehand
  // through PushWin.
  if (UiWin* win = winUi.get()) win->gameObject().SetActive(true);
}

void UiController::PlayReachedLevel(GameMode mode, bool popTop) {
  // Takes off the popup that asked, so the play screen does not land on top of it.
  if (auto* panels = UiPanelController::Instance(); panels && popTop) panels->BackPanel();
  ShowGameplay();
  if (GameManager* game = GameManager::Instance()) game->LoadLevel(SLSystem::GetLevelCurrentMode(mode), false, false);
}

void UiController::LoadUi(int pLevel, float lengthDraw) {
  if (UiGameplay* hud = gameplayUi.get()) hud->Init(pLevel, lengthDraw);
}

void UiController::SetupThreeStarLength(float threeStarLength, int percentThreeStarLength) {
  if (UiGameplay* hud = gameplayUi.get()) hud->SetupThreeStarLength(threeStarLength, percentThreeStarLength);
}

void UiController::RequestTimerEndGame(std::function<void()> callback) {
  // Without a play screen no clock is started and the callback is not run.
  if (UiGameplay* hud = gameplayUi.get()) hud->RequestClockTimer(UiGameplay::kClockSeconds, std::move(callback));
}

void UiController::LoseShow() {
  if (UiGameplay* hud = gameplayUi.get()) hud->LoseShow();
}

void UiController::SetShowUnlockNewSkinEvents(bool isLater, bool isCheckIt) {
  // Holds which answer the skin popup got. CanOfferHalloween reads the second flag, and LoadWin
  // clears both after asking it.
  unlockNewSkinIsLater = isLater;
  unlockNewSkinIsCheckIt = isCheckIt;
}

void UiController::OpenShop() {
  if (UiShop* shop = shopUi.get()) ShowPanel(*shop, true);
}

void UiController::OpenSettings() {
  if (UiSettings* settings = settingsUi.get()) ShowPanel(*settings, true);
}

void UiController::UnlockConditionSkinUi(const std::string& skin, std::function<void()> callbackLater,
                                         std::function<void()> callbackCheckIt) {
  UnlockConditionSkin* popup = unlockConditionUi.get();
  if (!popup) {
    // Without the popup the win flow must still go on.
    if (callbackLater) callbackLater();
    return;
  }
  popup->gameObject().SetActive(true);
  // The popup gets both callbacks; whichever answer the player gives carries the win flow on.
  popup->RequestMessage(std::move(callbackLater), std::move(callbackCheckIt), skin);
}

void UiController::ShowUseSkinUi(const std::string& animSkin, const std::string& animName,
                                 std::function<void()> callback) {
  MessageUseSkinUi* popup = useSkinUi.get();
  // Without the popup the callback is not run, so nothing the flow depends on should wait for it.
  if (!popup) return;
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
  popup->RequestUi(animSkin, animName, std::move(callback));
}

void UiController::OfferHalloweenSkin() {
  if (SLSystem::IsUnlockSkin(HALLOWEEN_SKIN) || PlayerPrefs::HasKey(HALLOWEEN_SKIN_OFFERED_KEY)) return;
  // Saved before the popup opens, so the offer is made once whatever the answer. Both the win flow
  // and joining the mode end here, and the second to arrive returns above.
  PlayerPrefs::SetInt(HALLOWEEN_SKIN_OFFERED_KEY, 1);
  ShowUseSkinUi(HALLOWEEN_SKIN, HALLOWEEN_SKIN_NAME, {});
}

void UiController::AfterWinSettled(int pCoin, int pLevel, int coinClaim, int star) {
  GameManager* game = GameManager::Instance();
  auto* skins = SkinController::Instance();
  // Skins open by NORMAL level only: a HALLOWEEN win neither announces one nor uses one up.
  std::optional<std::string> skin;
  if (skins && game && game->gameMode == GameMode::NORMAL) {
    skin = skins->CheckSkinLevelUnlock(SLSystem::GetLevelCurrentMode(GameMode::NORMAL));
  }
  if (!skin) {
    // With no skin to announce, both popup flags are false and LoadWin can go straight to its last
    // step.
    LoadWin(pCoin, pLevel, coinClaim, star, false, false, ShowWinOfHub, false);
    return;
  }
  // The popup may be answered much later, so the callbacks hold a handle and test it before use.
  Ref<UiController> self(this);
  auto showWin = [self, pCoin, pLevel, coinClaim, star](bool isLater) {
    UiController* hub = self.get();
    if (!hub) return;
    // Set before LoadWin, which looks at them when it decides on the Halloween offer: going to
    // check the skin rules that offer out.
    hub->SetShowUnlockNewSkinEvents(isLater, !isLater);
    hub->LoadWin(pCoin, pLevel, coinClaim, star, false, true, ShowWinOfHub, true);
  };
  UnlockConditionSkinUi(
      *skin, [showWin] { showWin(true); },
      [self, showWin] {
        // The win flow goes first so that the shop is stacked over it and closing the shop leads
        // back to the win.
        showWin(false);
        if (self) self->OpenShop();
      });
}

void UiController::OpenUnlockAllLevel(const std::string& content, std::function<void()> callback) {
  UiMessage* popup = unlockAllLevelPopup.get();
  if (!popup) return;
  popup->RequestMessage(content, std::move(callback), {});
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
}

void UiController::OpenUnlockNewChapter(int chapterUnlock, std::function<void()> callbackPlayNow,
                                        std::function<void()> callbackLater) {
  Log::Info("Show popup unlock chapter: {}", chapterUnlock);
  UiMessage* popup = unlockNewChapter.get();
  if (!popup) return;
  popup->RequestMessage("Congratulations!\nYou unlocked new chapter in Halloween mode\nTry now!!",
                        std::move(callbackPlayNow), std::move(callbackLater));
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
}

void UiController::ShowRateUi() {
  if (RateMessage* rate = rateUi.get()) rate->RequestMessage("", {}, {});
}

void UiController::PlayExtraParticle() {
  if (ui::ParticleEffect* particles = uiParticleExtra.get()) particles->Play();
}

void UiController::UpdateLengthPencil(float currentLength) {
  if (auto* meter = PencilEnergyUi::Instance()) meter->UpdateEnergy(currentLength);
}

void UiController::PushWin() {
  UiWin* win = winUi.get();
  if (!win) return;
  // Only stacks the win screen. ShowWinScreen activates it, or going back from a panel above
  // reveals it.
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*win);
}

bool UiController::CanOfferHalloween() const {
  GameManager* game = GameManager::Instance();
  auto* theme = ThemeHandleEventManager::Instance();
  // Only tests and saves nothing, so LoadWin and AfterOffer can both ask. The level reached has to
  // be past kHalloweenOfferLevel; being at it is not enough.
  return halloweenUnlockUI && game && game->gameMode == GameMode::NORMAL &&
         SLSystem::GetLevelCurrentMode(GameMode::NORMAL) > kHalloweenOfferLevel &&
         !PlayerPrefs::HasKey(HALLOWEEN_POPUP_KEY) && theme && theme->themeType == ThemeType::HALLOWEEN &&
         !unlockNewSkinIsCheckIt;
}

void UiController::LoadWin(int pCoin, int pLevel, int coinClaim, int star, bool isSkip, bool isShowPopupUnlock,
                           std::function<void()> coroutine, bool isShowWinNow) {
  GameManager* game = GameManager::Instance();
  GameMode mode = game ? game->gameMode : GameMode::NORMAL;
  // Asked before the next line clears the flags, because the answer depends on
  // unlockNewSkinIsCheckIt.
  bool offerHalloween = CanOfferHalloween();
  unlockNewSkinIsLater = unlockNewSkinIsCheckIt = false;
  UiWin* win = winUi.get();
  if (star == 3) {
    if (offerHalloween) {
      // The popup takes over with the win's values and the last step, so nothing is loaded or
      // shown here yet.
      ShowPopupUnlockModeHalloween(pCoin, pLevel, coinClaim, 3, isSkip, isShowPopupUnlock, isShowWinNow, coroutine);
      return;
    }
    PushWin();
    if (win) win->LoadWin(pCoin, pLevel, coinClaim, 3, isSkip);
    // With a skin popup pending and no wish to show now, the win screen stays stacked and loaded
    // but the last step is left out. After an answered skin popup both flags are true and the flow
    // goes on.
    if (isShowPopupUnlock && !isShowWinNow) return;
  } else if (isSkip) {
    // A skip is reported with the fixed skip coins and stars, whatever coinClaim and star came in.
    if (offerHalloween) {
      ShowPopupUnlockModeHalloween(pCoin, pLevel, GameManager::kSkipCoins, GameManager::kSkipStars, isSkip, isShowPopupUnlock, isShowWinNow,
                                   coroutine);
      return;
    }
    PushWin();
    if (win) win->LoadWin(pCoin, pLevel, GameManager::kSkipCoins, GameManager::kSkipStars, isSkip);
    if (isShowPopupUnlock) return;
  } else if (SLSystem::GetStarInLevel(pLevel, mode) != 3) {
    // The offer's answers carry on.
    OfferThreeStars(pCoin, pLevel, coinClaim, star, isSkip, isShowPopupUnlock, isShowWinNow);
    return;
  } else {
    PushWin();
    // The level already has three saved stars, so a win with another count makes no offer and
    // shows 0 coins.
    if (win) win->LoadWin(pCoin, pLevel, 0, star, isSkip);
    if (isShowPopupUnlock) return;
  }
  // The last step, which the callers in this flow use to activate the win screen that was just
  // loaded.
  if (coroutine) coroutine();
}

void UiController::OfferThreeStars(int pCoin, int pLevel, int coinClaim, int star, bool isSkip, bool isShowPopupUnlock,
                                   bool isShowWinNow) {
  UiCollectThreeStars* offer = collectThreeStarsUi.get();
  auto* panels = UiPanelController::Instance();
  if (!offer || !panels) return;
  // The win screen goes under the offer, so taking the offer off uncovers it. It has no values
  // yet; AfterOffer loads them once the player has answered.
  PushWin();
  panels->PushPanel(*offer);
  Ref<UiController> self(this);
  // Looked up when the player collects, not when the offer opens; without a game it falls back to
  // NORMAL.
  auto mode = [] {
    GameManager* game = GameManager::Instance();
    return game ? game->gameMode : GameMode::NORMAL;
  };
  // The win and its claim were saved before the offer opened: skip and replay keep them as they
  // are, and collecting adds the three stars and what they are worth beyond the saved ones, together.
  offer->Init(
      star,
      [=] {
        // Saves before the hub is tested, so the stars are kept even if the hub is gone by then.
        // It returns the coins to add to the claim that is shown.
        int extra = GameManager::CollectThreeStars(mode(), pLevel);
        if (self) {
          self->AfterOffer(pCoin, pLevel, SLSystem::CoinSum(coinClaim, extra), 3, isSkip, isShowPopupUnlock,
                           isShowWinNow);
        }
      },
      [=] {
        // Passes on the stars and claim of the win as they were.
        if (self) self->AfterOffer(pCoin, pLevel, coinClaim, star, isSkip, isShowPopupUnlock, isShowWinNow);
      },
      [] {
        Log::Info("Replay Clicked");
        SoundManager::PlayClick();
        // Goes straight to the game without AfterOffer, so the win screen is not loaded for this
        // answer.
        if (GameManager* game = GameManager::Instance()) game->Replay();
      });
  // Activated only after Init, so the actions are in place before a button can be pressed. It
  // stays inactive just when a skin popup is pending and the win is not to be shown now.
  if (!isShowPopupUnlock || isShowWinNow) offer->gameObject().SetActive(true);
}

void UiController::AfterOffer(int pCoin, int pLevel, int claim, int star, bool isSkip, bool isShowPopupUnlock,
                              bool isShowWinNow) {
  auto* panels = UiPanelController::Instance();
  if (CanOfferHalloween()) {
    // The offer and the win screen waiting under it make way; "later" brings the win screen back.
    if (panels) {
      panels->DeleteLastPopup();
      panels->DeleteLastPopup();
    }
    // Carries the claim and stars as the offer left them, so a collected win goes on with 3 stars
    // and the larger claim.
    ShowPopupUnlockModeHalloween(pCoin, pLevel, claim, star, isSkip, isShowPopupUnlock, isShowWinNow,
                                 ShowWinOfHub);
    return;
  }
  // Loaded before the offer goes back, which shows the win screen waiting under it.
  if (UiWin* win = winUi.get()) win->LoadWin(pCoin, pLevel, claim, star, isSkip);
  if (panels) panels->BackPanel();
  ShowWinScreen();
  unlockNewSkinIsLater = unlockNewSkinIsCheckIt = false;
}

void UiController::SkipLevel() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Read before the skip is carried out, so the win screen gets the balance from before it.
  int coins = SLSystem::pCoin();
  game->SkipLevel();
  LoadWin(coins, game->pLevelCurrent, GameManager::kSkipCoins, GameManager::kSkipStars, true, false, ShowWinOfHub,
          false);
}

void UiController::ShowPopupUnlockModeHalloween(int pCoin, int pLevel, int coinClaim, int pStar, bool isSkip,
                                                bool isShowPopupUnlock, bool isShowWinNow,
                                                std::function<void()> callback) {
  UnlockGameModeHalloween* popup = halloweenUnlockUI.get();
  auto* panels = UiPanelController::Instance();
  if (!popup || !panels) return;
  panels->PushPanel(*popup);
  Ref<UiController> self(this);
  // The first answer resumes the win flow, the second joins the mode. The win's values are copied
  // into the first, since LoadWin has long returned when it runs.
  popup->Request(
      [self, pCoin, pLevel, coinClaim, pStar, isSkip, isShowPopupUnlock, isShowWinNow, callback] {
        // The popup leaves the stack before the win screen is pushed, or it would stay underneath
        // it.
        if (auto* stack = UiPanelController::Instance()) stack->DeleteLastPopup();
        UiController* hub = self.get();
        // Asked from home there is no win screen to go on to.
        if (!hub || pLevel == 0) return;
        hub->PushWin();
        if (UiWin* win = hub->winUi.get()) win->LoadWin(pCoin, pLevel, coinClaim, pStar, isSkip);
        hub->ShowWinScreen();
        // Follows the same rule as LoadWin: the last step is left out only when a skin popup is
        // pending and the win is not to be shown now.
        if ((!isShowPopupUnlock || isShowWinNow) && callback) callback();
        hub->unlockNewSkinIsLater = hub->unlockNewSkinIsCheckIt = false;
        // The mode's own skin is offered over the win screen, which either answer leaves showing.
        hub->OfferHalloweenSkin();
      },
      [self] {
        // Joining drops the whole stack, as the player goes to the play screen and not back to the
        // win.
        if (auto* stack = UiPanelController::Instance()) stack->ClearPanel();
        if (self) self->JoinHalloweenMode();
      });
}

void UiController::JoinHalloweenMode() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // LoadLevel below is given only a level number, so the game has to be in the new mode before it
  // is called.
  game->SetGameMode(GameMode::HALLOWEEN);
  // Saves a win in progress, empties the stack and shows the play screen.
  game->ClearGameToJoinOtherMode();
  SoundManager::PlayClick();
  game->LoadLevel(SLSystem::GetLevelCurrentMode(GameMode::HALLOWEEN), true, false);
  // Comes last so that the skin popup opens over the play screen; it does nothing if the skin is
  // owned or was offered before.
  OfferHalloweenSkin();
}

INK_REGISTER_COMPONENT(UiController)

}  // namespace ink
