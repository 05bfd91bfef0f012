#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/session/GameMode.h"

namespace ink {

class MessageUseSkinUi;
class RateMessage;
class TW_UiSelectChapter;
class TW_UiSelectLevel;
class UiCollectThreeStars;
class UiGameplay;
class UiLose;
class UiMenu;
class UiMessage;
class UiPanel;
class UiPause;
class UiSettings;
class UiShop;
class UiWin;
class UnlockConditionSkin;
class UnlockGameModeHalloween;
namespace ui {
class ParticleEffect;
}

// The hub of the screens: it holds every screen and offers the operations the rest of the game
// uses to show them; in particular it decides which screens follow a won or skipped level
// (LoadWin). Screens are shown by activating their objects.
class UiController final : public Singleton<UiController> {
 public:
  // The NORMAL level reached above which the HALLOWEEN mode may be offered after a win.
  static constexpr int kHalloweenOfferLevel = 30;
  static constexpr const char* HALLOWEEN_POPUP_KEY = "Show Halloween Popup";
  static constexpr const char* HALLOWEEN_SKIN = "halloween_boo";
  static constexpr const char* HALLOWEEN_SKIN_NAME = "Shi boo";
  // Present once the HALLOWEEN skin has been offered, so entering the mode again never nags.
  static constexpr const char* HALLOWEEN_SKIN_OFFERED_KEY = "Halloween Skin Offered";

  Ref<ui::ParticleEffect> uiParticleExtra;
  Ref<UiGameplay> gameplayUi;
  Ref<UiMenu> menuUI;
  Ref<UiSettings> settingsUi;
  Ref<UiPause> pauseUi;
  Ref<UiCollectThreeStars> collectThreeStarsUi;
  Ref<UiWin> winUi;
  Ref<UiLose> loseUi;
  Ref<UiShop> shopUi;
  Ref<RateMessage> rateUi;
  Ref<UnlockConditionSkin> unlockConditionUi;
  Ref<MessageUseSkinUi> useSkinUi;
  Ref<UiMessage> unlockAllLevelPopup;
  Ref<TW_UiSelectChapter> uiSelectChapter;
  Ref<TW_UiSelectLevel> uiSelectLevelChapter;
  Ref<UnlockGameModeHalloween> halloweenUnlockUI;
  Ref<UiMessage> unlockNewChapter;
  bool unlockNewSkinIsLater = false;
  bool unlockNewSkinIsCheckIt = false;

  // Pushes the panel on the stack, then shows or hides it.
  void ShowPanel(UiPanel& panel, bool active);
  void ShowGameplay();
  void ShowHome();
  // The chapter list of the mode its screen was set to.
  void ShowLevelSelect();
  // Leaves play (as GoHome does) for the chapter list of `mode`, over the hidden home screen.
  void LeaveForChapters(GameMode mode);
  // Kept for the screens that call it on their way out; it shows nothing.
  void LoadingScreen() {}
  // Leaves play for the home screen: the level cleared, every popup closed, an interstitial (or
  // the consent prompt) when asked, then home.
  static void GoHome(bool askInterstitial);
  // Shows the win screen LoadWin prepared (without pushing it).
  void ShowWinScreen();
  // Optionally pops the top popup, then shows the play screen and loads the reached level of
  // `mode`.
  void PlayReachedLevel(GameMode mode, bool popTop);
  // The play screen for a new level: its number and `lengthDraw` units of ink.
  void LoadUi(int pLevel, float lengthDraw);
  void SetupThreeStarLength(float threeStarLength, int percentThreeStarLength);
  // The six-second clock of play; `callback` is the win at its end.
  void RequestTimerEndGame(std::function<void()> callback);
  // A character died: the clock shows the loss (once) and the level is lost.
  void LoseShow();
  // The ink the stroke has used so far, in world units, for the ink meter.
  void UpdateLengthPencil(float currentLength);
  void SetShowUnlockNewSkinEvents(bool isLater, bool isCheckIt);
  // The skin shop and the settings screen, over whatever is open.
  void OpenShop();
  void OpenSettings();
  // Announces a skin reached by level (not pushed on the stack); "later" and "check it" continue.
  void UnlockConditionSkinUi(const std::string& skin, std::function<void()> callbackLater,
                             std::function<void()> callbackCheckIt);
  // Offers to wear `animSkin`, shown as `animName`; `callback` runs once it is worn.
  void ShowUseSkinUi(const std::string& animSkin, const std::string& animName, std::function<void()> callback);
  // The HALLOWEEN mode's own skin, offered the first time the player enters the mode without it.
  void OfferHalloweenSkin();
  void OpenUnlockAllLevel(const std::string& content, std::function<void()> callback);
  void OpenUnlockNewChapter(int chapterUnlock, std::function<void()> callbackPlayNow,
                            std::function<void()> callbackLater);
  void ShowRateUi();
  void PlayExtraParticle();

  // What follows a won or skipped level, from the coin total `pCoin` before it. The caller has
  // saved the level and paid `coinClaim` already, so that no answer here can lose or repeat it:
  // the win screen shows the claim, or the missing stars are offered first (collecting them pays
  // what three stars are worth beyond the saved ones); a replay below three saved stars claims 0.
  // The HALLOWEEN offer may come first. `coroutine` (normally ShowWinScreen) runs at the end
  // unless a skin popup holds the screen back (`isShowPopupUnlock` without `isShowWinNow`).
  void LoadWin(int pCoin, int pLevel, int coinClaim, int star, bool isSkip, bool isShowPopupUnlock,
               std::function<void()> coroutine, bool isShowWinNow);
  // Passes the level being played after a granted skip ad (the session saves it as won with one
  // star and 5 coins), and the win screen follows.
  void SkipLevel();
  // The one-time HALLOWEEN offer before the win screen: "later" shows the win screen with this
  // claim, "play now" joins the mode.
  void ShowPopupUnlockModeHalloween(int pCoin, int pLevel, int coinClaim, int pStar, bool isSkip,
                                    bool isShowPopupUnlock, bool isShowWinNow, std::function<void()> callback);
  // Leaves the level for the reached level of the HALLOWEEN mode.
  void JoinHalloweenMode();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A level that cannot be played: the home screen, with a message when the player asked for it.
  static void OnLevelUnavailable(int level, bool asked);
  bool CanOfferHalloween() const;
  // The three-star offer over the waiting win screen, with its three answers.
  void OfferThreeStars(int pCoin, int pLevel, int coinClaim, int star, bool isSkip, bool isShowPopupUnlock,
                       bool isShowWinNow);
  // An answer of the offer that keeps the level: `star` saved, `claim` shown on the win screen.
  void AfterOffer(int pCoin, int pLevel, int claim, int star, bool isSkip, bool isShowPopupUnlock, bool isShowWinNow);
  void PushWin();
  // After a settled win: a skin the NORMAL level reached has opened is announced first.
  void AfterWinSettled(int pCoin, int pLevel, int coinClaim, int star);

  // Hears what the session tells the screens while the hub exists.
  void SubscribeToSession();
  void UnsubscribeFromSession();

  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace ink
