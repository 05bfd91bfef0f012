#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/WallClock.h"
#include "engine/platform/sdk/AdTypes.h"
#include "engine/platform/sdk/AdsConfig.h"
#include "game/services/AdHandOver.h"
#include "game/services/AdSlot.h"
#include "game/services/IAdsController.h"

namespace ink {

class AppOpenAd;
class SdkDispatcher;

// The adapter of the mediation network (banner, interstitial, rewarded) and of the app-open ad
// SDK, below the ad manager. It guards every load and show, retries failed loads with back-off,
// reports loads and results to the manager and forwards ad revenue to analytics and to the
// install-attribution SDK. The SDK key, ad units and event tokens come from the ads
// configuration and are never logged in full.
//
// SDK callbacks arrive on the SDK's worker thread: they only log, set the hand-over flags or
// hand work to the main thread's next drain; the reward and the revenue reports are made from
// this component's Update on the frame after.
class MaxAdController final : public Behaviour, public IAdsController {
 public:
  static constexpr int OPEN_AD_LIFETIME_HOURS = 4;        // an app-open ad is good this long
  static constexpr float BANNER_WIDTH_POINTS = 300.0f;

  Ref<MasterAdsController> masterAdsController;
  Ref<IAdsController> next;
  // Off: every operation returns at once (shows with false).
  bool active = true;
  // Use the configuration's test ad units (the SDK key stays the same).
  bool isTest = false;
  std::shared_ptr<AppOpenAd> adOpen;
  bool isShowingAdOpen = false;
  WallClock::TimePoint loadTime_AdOpen;
  AdSlot banner{AdFormat::Banner};
  AdSlot interstitial{AdFormat::Interstitial};
  AdSlot rewarded{AdFormat::Rewarded};
  bool isPause = false;
  bool isDestroyed = false;

  void Init(MasterAdsController& ctr, std::function<void()> callback) override;
  void LoadBanner() override {}
  bool ShowBanner() override;
  void HideBanner() override;
  void LoadOpen() override;
  void ShowOpen() override;
  bool IsOpenReady() const override;
  void LoadInterstitial() override;
  bool ShowInterstitial() override;
  void LoadInterstitialEvents() override;
  bool IsInterstitialReady() const override;
  void LoadRewardedVideo() override;
  bool ShowRewardedVideo() override;
  void OnRewarded() override;
  void LoadNativeAd() override {}
  void ShowNativeAd() override {}
  void HideNativeAd() override {}
  void SetNext(IAdsController* ctr) override { next = ctr; }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Runs work on this adapter on the main thread at the SDK's next drain, if both still exist.
  using MainWork = std::function<void(MaxAdController&)>;
  using Poster = std::function<void(MainWork)>;

  // Whether a load or show may go to the network now; logs why not.
  bool CanRequest(bool rewardedLoad) const;
  MasterAdsController* Manager() const { return masterAdsController.get(); }
  bool HasInternet() const;
  void StartSdk();
  void OnSdkInitialized();
  // Called once the SDK is ready (Sdk::instance() is set).
  void LoadBannerEvents();
  void LoadRewardedEvents();
  Poster MakePoster(SdkDispatcher& dispatcher);
  // Counts the failure and sets the slot's reload after its back-off.
  void ScheduleRetry(AdSlot& slot, void (MaxAdController::*load)());
  // Loads the slot's ad unless its back-off is pending or requests are refused now.
  void Load(AdSlot& slot, bool rewardedLoad, const char* log);
  bool IsReady(const AdSlot& slot) const;
  void OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad);
  void SetOpenAdEvents(AppOpenAd& ad);
  void ForgetOpenAd();
  void TrackRevenue(const std::string& token, double amount, const std::string& currency);
  bool OpenAdsAllowed() const;

  std::string sdkKey_;
  std::string appId_;
  std::string appOpenUnit_;
  AttributionTokens tokens_;
  std::function<void()> onInitialized_;
  // Shared with the SDK callbacks, so a late one never touches a destroyed adapter.
  std::shared_ptr<AdHandOver> handOver_ = std::make_shared<AdHandOver>();
  int pauseListener_ = -1;
};

}  // namespace ink
