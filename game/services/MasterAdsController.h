#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/services/AdRules.h"

namespace ink {

class IAdsController;
class MasterControl;

// Where an app-open ad is asked for: at start-up or on the app's return from the background.
enum class ScreenViewDevice { InGame = 0, Resume = 1 };

// The ad manager below the service facade, on a child object of it, for the whole run. It paces
// interstitials by level band, games started and time, serves every ad request on the frame after
// it was made, retries the banner and decides when an app-open ad may show. Its adapters sit on
// its child objects; it talks to the first and they report back through the callbacks and the
// currentLoaded*Ctr fields. Times are seconds of unscaled time, so a paused game still gets its
// answers.
class MasterAdsController final : public Singleton<MasterAdsController> {
 public:
  static constexpr float FIRST_BANNER_DELAY = 4.0f;  // seconds before the first banner check
  static constexpr float BANNER_DELAY_STEP = 2.0f;   // added after each check...
  static constexpr float MAX_BANNER_DELAY = 10.0f;   // ...until the checks are this far apart
  static constexpr float OPEN_AD_WAIT = 2.0f;        // seconds an app-open ad may take to load
  static constexpr float REWARD_WAIT = 0.5f;         // seconds a rewarded ask waits for an ad
  static constexpr float REWARD_SHOW_DELAY = 5.0f;   // delayRewardTimer after a rewarded show
  static constexpr const char* TIME_QUIT_KEY = "TimeQuit";
  static constexpr const char* COUNT_GAME_KEY = "CountGameToShowAds";
  static constexpr const char* NOT_AVAILABLE = "Not Available\nTry Again Later Or Check Your Connection";

  // A short notice for the player (a rewarded ad that never came); the message popups show it.
  static inline Event<const std::string&> eventNotice;

  // Levels started (replays aside) since the last interstitial.
  static inline int countGame = 0;

  Ref<MasterControl> masterControl;
  std::vector<Ref<IAdsController>> adsControllers;
  float timeDelayBanner = FIRST_BANNER_DELAY;
  // The adapter holding a loaded ad of each kind, set by the adapter, forgotten once shown.
  Ref<IAdsController> currentLoadedBannerCtr;
  Ref<IAdsController> currentLoadedInterstitialCtr;
  Ref<IAdsController> currentLoadedRewardCtr;
  Ref<IAdsController> currentLoadedOpenCtr;
  bool isInitialized = false;
  // An adapter reported its SDK ready; the first loads run on the next frame.
  bool isInit = false;
  float rewardedAdWaitTime = 0.0f;
  float bannerAdWaitTime = 0.0f;
  float delayRewardTimer = 0.0f;
  float timerOpenAd = 0.0f;
  bool showOpen = false;
  bool showBanner = false;
  bool showInterstitial = false;
  bool showReward = false;
  bool showInterstitialSuccess = false;
  bool notShowInterstitialSuccess = false;
  ScreenViewDevice currentScreenView = ScreenViewDevice::InGame;
  AdRules rules;
  // A rewarded ad was shown since the last interstitial: the next one waits longer.
  bool isReward = false;
  // App-open ads are allowed this run (never on the very first one).
  bool isOpenAd = false;

  // Starts the adapters below, counts one opening of the game and reads the pacing. Once.
  void Init();
  // An adapter's SDKs are ready.
  void OnInitCompleted();
  // Reads the pacing lists from the saved keys again (after the remote configuration wrote them).
  void LoadRule() { rules.LoadRule(); }

  // Zero levels started, and a new interval from now.
  static void ResetCountGame();
  // The end of an interstitial ask: shown and closed (true), or refused or failed (false).
  void InterstitialCallback(bool showResult);
  // A rewarded ad shows: the next interstitial waits the reward delay longer.
  void SetRewardUser();

  // Whether an interstitial shows on the next frame: false when the pacing forbids it or none has
  // loaded yet (a load is then asked for).
  bool ShowInterstitial();
  // Shows a rewarded ad on the next frame once one is loaded; without one within REWARD_WAIT
  // the player is told and the facade's callback gets false.
  void ShowRewardedVideo();
  // Asks for the banner; it shows once loaded, checked at growing intervals.
  bool ShowBanner();
  // Shows the banner now when one is loaded; else asks for it as ShowBanner does.
  bool ShowBannerImmediately();
  void HideBanner();

  // Loads through the first adapter.
  void LoadBanner();
  void LoadInterstitial();
  void LoadRewardedVideo();
  void LoadOpen();

  // From the adapters: a reward was earned, or a rewarded ad could not load or show.
  void OnRewarded();
  void OnFail();

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  IAdsController* FirstAdapter() const;
  bool AdsOff() const;
  void OnApplicationPause(bool paused);
  void RequestOpenAd(ScreenViewDevice view);
  void UpdateBanner(float dt);
  void UpdateOpenAd(float dt);
  void UpdateInterstitial();
  void UpdateReward(float dt);

  int pauseListener_ = -1;
  int levelListener_ = 0;
};

}  // namespace ink
