/*
 * Connects the ad SDKs to the ad manager. Init picks the ad units and starts the mediation SDK;
 * once that reports back, OnSdkInitialized installs the event handlers and tells the manager, and
 * loads can follow. Handlers reach the adapter in two ways: work posted to the main thread through
 * a Poster, and flags and records left in the shared hand-over, which Update collects. Each
 * finished or failed full-screen ad leads to the next load, so a show normally finds an ad
 * waiting.
 */
#include "game/services/MaxAdController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdk/Sdk.h"
#include "game/services/FireBaseManager.h"
#include "game/services/MasterAdsController.h"
#include "game/services/MasterControl.h"

namespace ink {

namespace {

void PaidEvent(const AdInfo& info) {
  if (auto* analytics = FireBaseManager::Instance()) analytics->OnPaidEvent(info.adUnitId, info);
}

}  // namespace

void MaxAdController::Reflect(FieldVisitor& v) {
  v.Field("active", active);
  v.Field("isTest", isTest);
}

void MaxAdController::Awake() {
  // The listener holds a Ref instead of a bare this, and looks it up on each call, so a call that
  // comes after the component has gone does nothing.
  pauseListener_ = Application::AddPauseListener([self = Ref<MaxAdController>(this)](bool paused) {
    if (MaxAdController* ads = self.get()) {
      ads->isPause = paused;
      Log::Info("{}: app paused {}", ads->name(), paused ? "True" : "False");
    }
  });
}

void MaxAdController::OnDestroy() {
  // From here on CanRequest and OnSdkInitialized refuse, which stops work that still arrives
  // during teardown.
  isDestroyed = true;
  Application::RemoveListener(pauseListener_);
  if (Sdk* sdk = Sdk::instance()) sdk->ads().ClearAllEvents();
  // An app-open ad carries its own handlers, set by SetOpenAdEvents, so they are cleared
  // separately from those of the mediation ads.
  if (adOpen) adOpen->ClearEvents();
}

// Gives the SDK handlers a function they can copy and call from their own thread. Calling it
// queues the work together with the handle; the handle is looked up only when the work runs, so
// work for an adapter that has gone by then is dropped.
MaxAdController::Poster MaxAdController::MakePoster(SdkDispatcher& dispatcher) {
  // Made on the main thread; the handle is only copied on the worker and read back here.
  return [self = Ref<MaxAdController>(this), dispatcher = &dispatcher](MainWork work) {
    dispatcher->PostToMain([self, work = std::move(work)] {
      if (MaxAdController* ads = self.get()) work(*ads);
    });
  };
}

void MaxAdController::Init(MasterAdsController& ctr, std::function<void()> callback) {
  masterAdsController = &ctr;
  onInitialized_ = std::move(callback);
  // The callback is run by OnSdkInitialized, so an inactive adapter returns here without running
  // it.
  if (!active) return;
  Sdk* sdk = Sdk::instance();
  if (!sdk) {
    Log::Error("{}: no ad SDK in this run; its ads stay off", name());
    return;
  }
  const AdsConfig& config = sdk->config();
  Log::Info("{}: initialising the {} ads", name(), config.networkName);
  sdkKey_ = config.sdkKey;
  AdUnitIds units = config.android;
  if (isTest) {
    AdUnitIds test = config.test;
    // The test set replaces every unit except the native one, which keeps its regular id.
    test.native = units.native;
    units = test;
  }
  appId_ = units.appId;
  appOpenUnit_ = units.appOpen;
  banner.unitId = units.banner;
  interstitial.unitId = units.interstitial;
  rewarded.unitId = units.rewarded;
  tokens_ = config.attributionTokens;
  StartSdk();
}

// Uses the key stored by Init, because ShowInterstitial also comes here when the SDK is not
// initialised yet. The answer arrives later, through the main thread's queue.
void MaxAdController::StartSdk() {
  Sdk* sdk = Sdk::instance();
  if (!sdk) return;
  Poster post = MakePoster(sdk->dispatcher());
  sdk->ads().Initialize(sdkKey_, [post] { post([](MaxAdController& ads) { ads.OnSdkInitialized(); }); });
}

// The order matters: the app-open SDK is initialised before LoadOpen uses it, and the handlers of
// all three mediation formats are in place before onInitialized_ runs, so the result of a load
// started from that callback is not missed.
void MaxAdController::OnSdkInitialized() {
  Sdk* sdk = Sdk::instance();
  if (!sdk || isDestroyed) return;
  Log::Info("{}: the mediation SDK is initialised", name());
  sdk->appOpen().Initialize(appId_);
  LoadOpen();
  LoadBannerEvents();
  LoadInterstitialEvents();
  LoadRewardedEvents();
  if (onInitialized_) onInitialized_();
}

bool MaxAdController::HasInternet() const {
  Sdk* sdk = Sdk::instance();
  if (sdk && sdk->networkReachable()) return true;
  Log::Warning("Error. Check internet connection!");
  return false;
}

// The parameter chooses the wording of the log line and has no effect on the answer. The network
// is checked before the pause state, so an offline device logs the connection warning even while
// paused.
bool MaxAdController::CanRequest(bool rewardedLoad) const {
  if (!active || !HasInternet()) return false;
  if (isPause || isDestroyed) {
    Log::Info("{}", rewardedLoad ? "APP IS PAUSED or DESTROYED. DON'T LOAD REWARD"
                                 : "APP IS PAUSED or DESTROYED. DON'T LOAD INTERSTITIAL");
    return false;
  }
  return true;
}

void MaxAdController::ScheduleRetry(AdSlot& slot, void (MaxAdController::*load)()) {
  // OnLoadFailed both records the failure and returns the delay. The delay runs on unscaled time
  // because a displayed ad sets the time scale to 0, which would hold up a scaled timer.
  slot.retry = Invoke([this, load] { (this->*load)(); }, slot.OnLoadFailed(), TimeMode::Unscaled);
}

void MaxAdController::Load(AdSlot& slot, bool rewardedLoad, const char* log) {
  Sdk* sdk = Sdk::instance();
  // A load asked for during the back-off is dropped, not queued; the pending retry makes the
  // request when its delay ends.
  if (!sdk || slot.IsWaitingToRetry() || !CanRequest(rewardedLoad)) return;
  Log::Info("{}", log);
  sdk->ads().Load(slot.format, slot.unitId);
}

bool MaxAdController::IsReady(const AdSlot& slot) const {
  Sdk* sdk = Sdk::instance();
  return active && sdk && sdk->ads().IsReady(slot.format, slot.unitId);
}

// Banner.

void MaxAdController::LoadBannerEvents() {
  Sdk* sdk = Sdk::instance();
  Poster post = MakePoster(sdk->dispatcher());
  AdEvents events;
  events.onLoaded = [post](const AdInfo& info) {
    post([info](MaxAdController& ads) {
      Log::Info("Banner ad loaded: network {}, placement \"{}\", revenue {}", info.networkName, info.placement, info.revenue);
      if (MasterAdsController* manager = ads.Manager()) manager->currentLoadedBannerCtr = &ads;
      // The SDK is looked up again because this runs later than the code that installed the
      // handler, and it may be gone by then.
      if (Sdk* live = Sdk::instance()) live->ads().SetBannerWidth(ads.banner.unitId, BANNER_WIDTH_POINTS);
    });
  };
  // Touches no adapter state, so it can log directly without posting to the main thread.
  events.onLoadFailed = [](const std::string&, const std::string& error) {
    Log::Info("Banner ad failed to load with error code: {}", error);
  };
  events.onClicked = [post](const AdInfo&) {
    Log::Info("Banner ad clicked");
    post([](MaxAdController&) { MasterControl::IsShowingAds = true; });
  };
  events.onRevenuePaid = [post](const AdInfo& info) {
    Log::Info("Banner ad revenue paid");
    post([info](MaxAdController&) { PaidEvent(info); });
  };
  sdk->ads().SetEvents(banner.format, std::move(events));
  // The handlers are set before the banner is created, so its first load is already reported.
  sdk->ads().CreateBanner(banner.unitId);
}

bool MaxAdController::ShowBanner() {
  Sdk* sdk = Sdk::instance();
  if (!sdk || !CanRequest(false)) return false;
  Log::Info("SHOW BANNER ");
  sdk->ads().ShowBanner(banner.unitId);
  return true;
}

void MaxAdController::HideBanner() {
  Sdk* sdk = Sdk::instance();
  if (active && sdk && sdk->ads().isInitialized()) sdk->ads().HideBanner(banner.unitId);
}

// Interstitial.

void MaxAdController::LoadInterstitialEvents() {
  Sdk* sdk = Sdk::instance();
  if (!sdk) return;
  Poster post = MakePoster(sdk->dispatcher());
  std::shared_ptr<AdHandOver> handOver = handOver_;
  AdEvents events;
  events.onLoaded = [post](const AdInfo&) {
    post([](MaxAdController& ads) {
      Log::Info("Interstitial loaded");
      if (MasterAdsController* manager = ads.Manager()) manager->currentLoadedInterstitialCtr = &ads;
      ads.interstitial.OnLoaded();
    });
  };
  events.onLoadFailed = [post](const std::string&, const std::string& error) {
    Log::Info("Interstitial failed to load with error code: {}", error);
    post([](MaxAdController& ads) {
      ads.ScheduleRetry(ads.interstitial, &MaxAdController::LoadInterstitial);
      if (MasterAdsController* manager = ads.Manager()) manager->InterstitialCallback(false);
    });
  };
  events.onDisplayed = [post](const AdInfo&) {
    post([](MaxAdController&) {
      Log::Info("Interstitial displayed");
      // Stops scaled game time while the ad covers the game; onHidden sets it back to 1.
      Time::SetTimeScale(0.0f);
    });
  };
  events.onDisplayFailed = [post](const AdInfo&, const std::string& error) {
    post([error](MaxAdController& ads) {
      Log::Info("Interstitial failed to display with error code: {}", error);
      // The ad that could not be shown is given up and another is requested.
      ads.LoadInterstitial();
      if (MasterAdsController* manager = ads.Manager()) manager->InterstitialCallback(false);
    });
  };
  events.onHidden = [post](const AdInfo&) {
    post([](MaxAdController& ads) {
      // Time runs again before the manager hears of the closing, so whatever it starts in response
      // does not begin with the clock stopped.
      Time::SetTimeScale(1.0f);
      Log::Info("Interstitial dismissed");
      if (MasterAdsController* manager = ads.Manager()) manager->InterstitialCallback(true);
      ads.LoadInterstitial();
    });
  };
  events.onRevenuePaid = [post, handOver](const AdInfo& info) {
    Log::Info("Interstitial revenue paid");
    // The same payment goes two ways: the hand-over keeps it for the attribution report in Update,
    // and the posted work sends it to analytics on the main thread.
    handOver->PaidMediation(info, false);
    post([info](MaxAdController&) { PaidEvent(info); });
  };
  sdk->ads().SetEvents(interstitial.format, std::move(events));
}

void MaxAdController::LoadInterstitial() { Load(interstitial, false, "Loading interstitial"); }

bool MaxAdController::IsInterstitialReady() const { return IsReady(interstitial); }

bool MaxAdController::ShowInterstitial() {
  Sdk* sdk = Sdk::instance();
  if (!active || !sdk) return false;
  if (!sdk->ads().isInitialized()) {
    // Starting the SDK cannot help this request, since initialisation finishes later; it is still
    // answered false below and only a later one can succeed.
    StartSdk();
  } else if (CanRequest(false) && IsInterstitialReady()) {
    Log::Info("SHOW INTER");
    sdk->ads().Show(interstitial.format, interstitial.unitId);
    return true;
  }
  // An SDK that is not initialised, a refused request and an ad that is not ready all end here, so
  // the manager is told through its callback as well as by the return value. The early return for
  // an inactive adapter makes no such call.
  if (MasterAdsController* manager = Manager()) manager->InterstitialCallback(false);
  return false;
}

// Rewarded.

void MaxAdController::LoadRewardedEvents() {
  Sdk* sdk = Sdk::instance();
  Poster post = MakePoster(sdk->dispatcher());
  std::shared_ptr<AdHandOver> handOver = handOver_;
  AdEvents events;
  events.onLoaded = [post](const AdInfo&) {
    post([](MaxAdController& ads) {
      Log::Info("Rewarded ad loaded");
      if (MasterAdsController* manager = ads.Manager()) manager->currentLoadedRewardCtr = &ads;
      ads.rewarded.OnLoaded();
    });
  };
  events.onLoadFailed = [post](const std::string&, const std::string& error) {
    post([error](MaxAdController& ads) {
      // The retry is set first: the manager asks for a load at once, and that one waits for it.
      ads.ScheduleRetry(ads.rewarded, &MaxAdController::LoadRewardedVideo);
      if (MasterAdsController* manager = ads.Manager()) manager->OnFail();
      Log::Info("Rewarded ad failed to load with error code: {}", error);
    });
  };
  events.onDisplayFailed = [post](const AdInfo&, const std::string& error) {
    post([error](MaxAdController& ads) {
      Log::Info("Rewarded ad failed to display with error code: {}", error);
      if (MasterAdsController* manager = ads.Manager()) manager->OnFail();
      ads.LoadRewardedVideo();
    });
  };
  events.onDisplayed = [post](const AdInfo&) {
    post([](MaxAdController&) {
      Log::Info("Rewarded ad displayed");
      Time::SetTimeScale(0.0f);
    });
  };
  events.onClicked = [](const AdInfo&) { Log::Info("Rewarded ad clicked"); };
  events.onRewardReceived = [post, handOver](const AdInfo&, const AdReward&) {
    Log::Info("Rewarded ad received reward");
    // Time is restored here as well as in onHidden, so the game runs again whichever of the two
    // arrives first.
    post([](MaxAdController&) { Time::SetTimeScale(1.0f); });
    // The flag lives in the shared hand-over, so setting it needs no live adapter. The next Update
    // turns it into OnRewarded.
    handOver->isOnReward.store(true);
    Log::Info("ON REWARDed");
  };
  events.onHidden = [post](const AdInfo&) {
    post([](MaxAdController& ads) {
      Log::Info("Rewarded ad dismissed");
      ads.LoadRewardedVideo();
      Time::SetTimeScale(1.0f);
    });
  };
  events.onRevenuePaid = [post, handOver](const AdInfo& info) {
    Log::Info("Rewarded ad revenue paid");
    handOver->PaidMediation(info, true);
    post([info](MaxAdController&) { PaidEvent(info); });
  };
  sdk->ads().SetEvents(rewarded.format, std::move(events));
}

void MaxAdController::LoadRewardedVideo() { Load(rewarded, true, "Loading rewarded ad"); }

// A refusal is told by the return value alone: unlike ShowInterstitial, this neither calls the
// manager back nor starts an SDK that is not initialised.
bool MaxAdController::ShowRewardedVideo() {
  Sdk* sdk = Sdk::instance();
  if (!sdk || !CanRequest(false) || !IsReady(rewarded)) return false;
  sdk->ads().Show(rewarded.format, rewarded.unitId);
  return true;
}

void MaxAdController::OnRewarded() {
  if (MasterAdsController* manager = Manager()) manager->OnRewarded();
}

// Work handed over by the SDK callbacks, in its fixed order.

void MaxAdController::Update() {
  AdHandOver& h = *handOver_;
  // exchange reads and clears the flag in one atomic step, so a reward flagged right afterwards is
  // kept for the next frame instead of being wiped by a separate reset.
  if (h.isOnReward.exchange(false)) OnRewarded();
  // The flag decides which event token is used, check1 for interstitial and check2 for rewarded,
  // while the amount comes from the record. A flag without a record reports nothing.
  for (auto [flag, token] : {std::pair{&h.check1, &tokens_.interstitial}, {&h.check2, &tokens_.rewarded}}) {
    if (!flag->exchange(false)) continue;
    // Mediation revenue is reported in US dollars; app-open values below bring their own currency
    // code.
    if (auto record = h.TakeMediation()) TrackRevenue(*token, record->revenue, "USD");
  }
  if (h.check3.exchange(false)) {
    if (auto value = h.TakeOpen()) {
      // The value is in millionths of the currency unit, so 2500000 is reported as 2.5.
      TrackRevenue(tokens_.appOpen, static_cast<double>(value->valueMicros) / 1e6, value->currencyCode);
    }
  }
}

void MaxAdController::TrackRevenue(const std::string& token, double amount, const std::string& currency) {
  if (Sdk* sdk = Sdk::instance()) sdk->attribution().TrackAdRevenue(token, amount, currency);
}

// App-open ads.

bool MaxAdController::OpenAdsAllowed() const {
  MasterControl* facade = MasterControl::Instance();
  return facade && facade->canShowOpenAd;
}

void MaxAdController::LoadOpen() {
  Log::Info("Open ad loading!");
  Sdk* sdk = Sdk::instance();
  // The remote configuration can turn app-open ads off during the run, so the permission is read
  // again at each load and each show.
  if (!active || !sdk || !OpenAdsAllowed()) return;
  Poster post = MakePoster(sdk->dispatcher());
  sdk->appOpen().Load(appOpenUnit_, ScreenOrientation::Portrait,
                      [post](std::shared_ptr<AppOpenAd> ad, const std::string& reason) {
                        // No retry is scheduled after a failure; the next ShowOpen that finds no
                        // usable ad asks for a load again.
                        if (!ad) {
                          Log::Info("Failed to load Open ad. (reason: {})", reason);
                          return;
                        }
                        Log::Info("Open ad loaded!");
                        // The queued work shares ownership of the ad, which keeps it alive until
                        // the main thread takes it over.
                        post([ad](MaxAdController& ads) { ads.OnOpenAdLoaded(ad); });
                      });
}

void MaxAdController::OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad) {
  // A replaced ad keeps its listeners: one on screen still reports its closing.
  adOpen = std::move(ad);
  loadTime_AdOpen = WallClock::Now();
  if (MasterAdsController* manager = Manager()) manager->currentLoadedOpenCtr = this;
}

bool MaxAdController::IsOpenReady() const {
  // The limit itself is excluded: an ad that arrived at 10:00 can be shown at 13:59 but no longer
  // at 14:00.
  return adOpen && WallClock::Now() - loadTime_AdOpen < std::chrono::hours(OPEN_AD_LIFETIME_HOURS);
}

void MaxAdController::ShowOpen() {
  Log::Info("Call request show open ad");
  if (!IsOpenReady() || isShowingAdOpen || !OpenAdsAllowed()) {
    Log::Info("Open Ad has not loaded");
    // Prepares an ad for a later call; this call shows nothing, however quickly the load finishes.
    LoadOpen();
    return;
  }
  Log::Info("Open Ad has loaded");
  // Handlers are attached just before showing, so an ad that is loaded but never shown carries
  // none from here.
  SetOpenAdEvents(*adOpen);
  MasterAdsController* manager = masterAdsController.get();
  // Tells analytics whether the ad greets a returning player or a fresh start; without a manager
  // it counts as a start.
  bool resume = manager && manager->currentScreenView == ScreenViewDevice::Resume;
  FireBaseManager::Send(resume ? "OpenAd_Resume" : "OpenAd_Start");
  adOpen->Show();
}

void MaxAdController::SetOpenAdEvents(AppOpenAd& ad) {
  Sdk* sdk = Sdk::instance();
  if (!sdk) return;
  Poster post = MakePoster(sdk->dispatcher());
  std::shared_ptr<AdHandOver> handOver = handOver_;
  AppOpenAd::Events events;
  events.onDisplayed = [post] {
    Log::Info("Displayed app open ad");
    post([](MaxAdController& ads) {
      ads.isShowingAdOpen = true;
      FireBaseManager::Send("Ads_open");
    });
  };
  events.onClosed = [post] {
    Log::Info("Closed app open ad");
    post([](MaxAdController& ads) { ads.ForgetOpenAd(); });
  };
  events.onFailedToPresent = [post](const std::string& reason) {
    Log::Info("Failed to present the ad (reason: {})", reason);
    post([](MaxAdController& ads) { ads.ForgetOpenAd(); });
  };
  events.onImpression = [] { Log::Info("Recorded ad impression"); };
  events.onPaid = [handOver](const AdValue& value) {
    Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.valueMicros);
    // Needs only the hand-over, so it posts nothing; Update finds the value through check3.
    handOver->PaidOpen(value);
  };
  ad.SetEvents(std::move(events));
}

// Shared ending for an ad that closed and one that failed to present: the showing flag is lowered,
// the held ad is released and the next load is requested straight away.
void MaxAdController::ForgetOpenAd() {
  isShowingAdOpen = false;
  if (adOpen) adOpen->ClearEvents();
  adOpen.reset();
  LoadOpen();
}

INK_REGISTER_COMPONENT(MaxAdController)

}  // namespace ink
