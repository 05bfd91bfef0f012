/*
 * Turns ad requests into flags that Update serves on a later frame, and turns adapter results into
 * flags that FixedUpdate consumes. Init links the adapters on the active child objects and starts
 * them; their ready callback sets isInit, and the next Update begins the loads and the banner. A
 * request is served through the currentLoaded*Ctr field of its kind, which an adapter fills once
 * it holds an ad. MasterControl::IsShowingAds is shared with the pause handling, so that returning
 * from a full-screen ad does not bring up an app-open ad.
 */
#include "game/services/MasterAdsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/services/IAdsController.h"
#include "game/services/MasterControl.h"
#include "game/session/GameManager.h"
#include "game/session/LoadingScene.h"

namespace ink {

void MasterAdsController::Awake() {
  Singleton::Awake();
  // The listener holds a Ref instead of a plain this, so a call that comes after the object is
  // gone finds null and does nothing.
  pauseListener_ = Application::AddPauseListener([self = Ref<MasterAdsController>(this)](bool paused) {
    if (MasterAdsController* ads = self.get()) ads->OnApplicationPause(paused);
  });
  // Levels started since the last interstitial pace the next one.
  levelListener_ = GameManager::eventNewLevelStarted.Subscribe([] { ++countGame; });
}

void MasterAdsController::OnDestroy() {
  Application::RemoveListener(pauseListener_);
  GameManager::eventNewLevelStarted.Unsubscribe(levelListener_);
  Singleton::OnDestroy();
}

void MasterAdsController::Init() {
  timeDelayBanner = FIRST_BANNER_DELAY;
  // The interstitial interval starts at launch, so time spent outside the game does not count
  // towards the first ad.
  DateText::WriteKey(AdRules::TIME_TO_SHOW_KEY, WallClock::Now());
  DateText::WriteKey(TIME_QUIT_KEY, WallClock::Now());
  Log::Info("INIT ADS CONTROLLER");
  if (!masterControl) masterControl = GetComponentInParent<MasterControl>();
  IAdsController* previous = nullptr;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* adapter = child->gameObject().GetComponent<IAdsController>();
    if (!adapter) continue;
    // The link is made before the new adapter's Init. Inactive children and those without an
    // adapter are left out of the chain, so with active adapters A and C around an inactive B, A
    // is followed by C.
    if (previous) previous->SetNext(adapter);
    adsControllers.emplace_back(adapter);
    adapter->Init(*this, [self = Ref<MasterAdsController>(this)] {
      if (MasterAdsController* ads = self.get()) ads->OnInitCompleted();
    });
    previous = adapter;
  }
  if (adsControllers.empty()) Log::Warning("{}: no ad adapter on the child objects; no ads this run", name());
  // Counts this opening, which OnInitCompleted reads: a count of 1 is the very first run and
  // leaves app-open ads off.
  SLSystem::OpenGame();
  LoadRule();
  isInitialized = true;
}

void MasterAdsController::OnInitCompleted() {
  // A one-shot signal that Update clears again, unlike isInitialized, which stays set. With
  // several adapters this can run more than once; those that report before the same Update share
  // one round of loads.
  isInit = true;
  isOpenAd = SLSystem::GetGameOpenCount() > 1;
  if (isOpenAd) {
    Log::Info("Call show open ad!");
    RequestOpenAd(ScreenViewDevice::InGame);
  }
}

IAdsController* MasterAdsController::FirstAdapter() const {
  // Passes over references whose adapter no longer exists, so the next living one takes over as
  // first.
  for (const auto& adapter : adsControllers) {
    if (IAdsController* a = adapter.get()) return a;
  }
  return nullptr;
}

// Without a facade ads count as on. Rewarded and app-open loads do not ask this, so the test
// switch leaves them working.
bool MasterAdsController::AdsOff() const {
  MasterControl* facade = masterControl.get();
  return facade && facade->turnOffAdsForTest;
}

void MasterAdsController::Update() {
  float dt = Time::unscaledDeltaTime();
  if (isInit) {
    Log::Info("ADS INIT COMPLETED");
    LoadInterstitial();
    LoadRewardedVideo();
    if (AdsOff()) HideBanner();
    else ShowBanner();
    isInit = false;
  }
  UpdateBanner(dt);
  UpdateOpenAd(dt);
  UpdateInterstitial();
  if (delayRewardTimer > 0.0f) delayRewardTimer -= dt;
  UpdateReward(dt);
}

void MasterAdsController::UpdateBanner(float dt) {
  if (!showBanner) return;
  bannerAdWaitTime += dt;
  if (bannerAdWaitTime < timeDelayBanner) return;
  Log::Info("Check show banner");
  bannerAdWaitTime = 0.0f;
  // The wait grows from 4 to 6, 8 and then 10 seconds, so checks fall at 4, 10, 18 and 28 seconds
  // of pending time and every 10 seconds after that.
  if (timeDelayBanner < MAX_BANNER_DELAY) timeDelayBanner += BANNER_DELAY_STEP;
  if (IAdsController* banner = currentLoadedBannerCtr.get()) {
    // A refused show leaves showBanner set, and the next check tries again.
    if (banner->ShowBanner()) showBanner = false;
  } else {
    LoadBanner();
  }
}

void MasterAdsController::UpdateOpenAd(float dt) {
  // The wait for an ad does not begin until the loading scene is done, so a slow start does not
  // use up the 2 seconds.
  if (!showOpen || !LoadingScene::isLoadingCompleted) return;
  if (IAdsController* open = currentLoadedOpenCtr.get()) {
    // Forgotten before the show, so an adapter that reports a new ad during the call is not wiped
    // out afterwards.
    currentLoadedOpenCtr.reset();
    showOpen = false;
    open->ShowOpen();
    return;
  }
  timerOpenAd += dt;
  if (timerOpenAd <= OPEN_AD_WAIT) return;
  // Giving up still asks for a load, so that a later request can find an ad ready.
  LoadOpen();
  timerOpenAd = 0.0f;
  Log::Info("Cancel Open ads");
  showOpen = false;
}

void MasterAdsController::UpdateInterstitial() {
  if (!showInterstitial) return;
  // Cleared before the attempt, so one ask leads to one try whatever its result.
  showInterstitial = false;
  IAdsController* inter = currentLoadedInterstitialCtr.get();
  if (!inter) {
    LoadInterstitial();
    return;
  }
  // Raised before the adapter is called, because the ad may pause the app at once and
  // OnApplicationPause reads this flag on the way back.
  MasterControl::IsShowingAds = true;
  currentLoadedInterstitialCtr.reset();
  // A refusal reaches InterstitialCallback(false) through the adapter; nothing took the screen.
  if (!inter->ShowInterstitial()) MasterControl::IsShowingAds = false;
}

void MasterAdsController::UpdateReward(float dt) {
  if (!showReward) return;
  if (IAdsController* reward = currentLoadedRewardCtr.get()) {
    showReward = false;
    rewardedAdWaitTime = 0.0f;
    currentLoadedRewardCtr.reset();
    MasterControl::IsShowingAds = true;
    if (!reward->ShowRewardedVideo()) {
      // Refused (the network went away since it loaded): the caller must not wait for ever.
      MasterControl::IsShowingAds = false;
      OnFail();
      return;
    }
    // The ask may have waited for a load, so the reward delay is stamped again from the moment the
    // ad really shows.
    delayRewardTimer = REWARD_SHOW_DELAY;
    SetRewardUser();
    return;
  }
  rewardedAdWaitTime += dt;
  // The ask stays open for half a second, about 30 frames at 60 a second, so an ad that loads in
  // that time is still shown. After that the player is told, the connection is checked and the
  // facade hears of the failure.
  if (rewardedAdWaitTime <= REWARD_WAIT) return;
  showReward = false;
  rewardedAdWaitTime = 0.0f;
  eventNotice.Raise(NOT_AVAILABLE);
  if (MasterControl* facade = masterControl.get()) facade->CheckInternet();
  OnFail();
}

void MasterAdsController::FixedUpdate() {
  // Shown or not, the pacing starts again from now (ResetCountGame stamps the time).
  if (showInterstitialSuccess) FireBaseManager::Send("Ads_Inter");
  if (showInterstitialSuccess || notShowInterstitialSuccess) ResetCountGame();
  showInterstitialSuccess = notShowInterstitialSuccess = false;
}

void MasterAdsController::ResetCountGame() {
  countGame = 0;
  // The saved count is zeroed together with the one in memory, so the two agree after a reset.
  PlayerPrefs::SetInt(COUNT_GAME_KEY, 0);
  DateText::WriteKey(AdRules::TIME_TO_SHOW_KEY, WallClock::Now());
}

void MasterAdsController::InterstitialCallback(bool showResult) {
  Log::Info("CALL BACK {}", showResult ? "True" : "False");
  // Only flags are set here; FixedUpdate sends the event and restarts the pacing. Two results
  // before the same FixedUpdate therefore cause a single reset.
  if (showResult) showInterstitialSuccess = true;
  else notShowInterstitialSuccess = true;
  isReward = false;
}

void MasterAdsController::SetRewardUser() {
  isReward = true;
  // The start of the interval is put in the future: with the default of 15, a reward at 12:00:00
  // saves 12:00:15.
  DateText::WriteKey(AdRules::TIME_TO_SHOW_KEY, WallClock::Now() + std::chrono::seconds(rules.rewardTime()));
}

// True means that the ask was accepted for the next frame, not that an ad was seen. The result
// comes later through InterstitialCallback, whereas a false from here brings no callback.
bool MasterAdsController::ShowInterstitial() {
  if (AdsOff()) return false;
  Log::Info("-------------------------SHOW INTERSTITIAL AD: !!!!--------------------");
  if (!rules.IsAllowShowInter(countGame, isReward)) {
    Log::Info("-<<<<<<<<<<<<<<<<<<<<NOT ALLOW SHOW INTERSTITIAL AD: !!!!");
    return false;
  }
  if (!currentLoadedInterstitialCtr) {
    // Nothing to show: the caller goes on as after a refusal; the ad stays due once it loads.
    LoadInterstitial();
    return false;
  }
  // With the key gone the interval counts from 1990, so elapsed time is no obstacle until
  // ResetCountGame stamps it again after the result.
  PlayerPrefs::DeleteKey(AdRules::TIME_TO_SHOW_KEY);
  Log::Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>ALLOW SHOW INTERSTITIAL AD: !!!!");
  showInterstitial = true;
  return true;
}

void MasterAdsController::ShowRewardedVideo() {
  Log::Info("SHOW REWARD MAC");
  // Set even when nothing is loaded, so UpdateReward can pick up an ad that arrives within
  // REWARD_WAIT.
  showReward = true;
  if (currentLoadedRewardCtr) {
    SetRewardUser();
    return;
  }
  LoadRewardedVideo();
  Log::Info("MAC SHOW REWARD FALSE: NO Controller ");
}

bool MasterAdsController::ShowBanner() {
  if (AdsOff()) return false;
  // Only records the wish; UpdateBanner does the showing at its next check.
  showBanner = true;
  return true;
}

bool MasterAdsController::ShowBannerImmediately() {
  if (AdsOff()) return false;
  // Skips the growing delay when a banner is held. If none is held or the adapter refuses, the ask
  // falls back to the timed checks.
  if (IAdsController* banner = currentLoadedBannerCtr.get(); banner && banner->ShowBanner()) {
    showBanner = false;
    return true;
  }
  showBanner = true;
  return false;
}

void MasterAdsController::HideBanner() {
  // Dropping the pending ask first keeps the next check from bringing the banner back. Every
  // living adapter is told, since the visible banner need not belong to the first.
  showBanner = false;
  for (const auto& adapter : adsControllers) {
    if (IAdsController* a = adapter.get()) a->HideBanner();
  }
}

void MasterAdsController::LoadBanner() {
  IAdsController* first = FirstAdapter();
  if (AdsOff() || !first) return;
  Log::Info("LOAD BANNER MAC");
  first->LoadBanner();
}

void MasterAdsController::LoadInterstitial() {
  IAdsController* first = FirstAdapter();
  // One loaded ad is enough: no further load is asked for until UpdateInterstitial has used it up.
  if (AdsOff() || currentLoadedInterstitialCtr || !first) return;
  Log::Info("LOAD INTER MAC");
  first->LoadInterstitial();
}

void MasterAdsController::LoadRewardedVideo() {
  IAdsController* first = FirstAdapter();
  if (currentLoadedRewardCtr || !first) return;
  Log::Info("LOAD REWARD MAC");
  first->LoadRewardedVideo();
}

void MasterAdsController::LoadOpen() {
  if (IAdsController* first = FirstAdapter()) first->LoadOpen();
}

void MasterAdsController::OnRewarded() {
  Log::Info("ON REWARD MAC");
  // The facade grants the reward before the load for the next ask begins.
  if (MasterControl* facade = masterControl.get()) facade->OnRewardedAd();
  LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
  if (MasterControl* facade = masterControl.get()) facade->OnFail();
  LoadRewardedVideo();
}

void MasterAdsController::RequestOpenAd(ScreenViewDevice view) {
  currentScreenView = view;
  showOpen = true;
}

// Leaving the app saves the quit time. Coming back asks for an app-open ad if this run allows them
// and no other ad was on screen.
void MasterAdsController::OnApplicationPause(bool paused) {
  if (paused) {
    if (isInitialized) DateText::WriteKey(TIME_QUIT_KEY, WallClock::Now());
    return;
  }
  MasterControl* facade = masterControl.get();
  if (isOpenAd && isInitialized && !MasterControl::IsShowingAds && facade && facade->canShowOpenAd) {
    Log::Info("ShowOpenAd Here");
    RequestOpenAd(ScreenViewDevice::Resume);
  }
  // Cleared after the test above, so returning from a full-screen ad skips the app-open ad once
  // and the next return can ask for it.
  MasterControl::IsShowingAds = false;
}

INK_REGISTER_COMPONENT(MasterAdsController)

}  // namespace ink
