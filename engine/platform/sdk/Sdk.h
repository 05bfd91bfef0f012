#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/sdk/AdNetwork.h"
#include "engine/platform/sdk/AdsConfig.h"
#include "engine/platform/sdk/AnalyticsService.h"
#include "engine/platform/sdk/AppOpenAds.h"
#include "engine/platform/sdk/AttributionClient.h"
#include "engine/platform/sdk/RemoteConfig.h"
#include "engine/platform/sdk/SdkContext.h"
#include "engine/platform/sdk/SdkDispatcher.h"
#include "engine/platform/sdk/SdkRandom.h"
#include "engine/platform/sdk/StoreReview.h"
#include "engine/platform/sdk/TestAdScreen.h"

namespace ink {

struct SdkOptions {
  AdsConfig ads;
  // remote_config.json's shipped defaults are in <assetsDir>/config.
  std::filesystem::path assetsDir;
  // analytics.jsonl and the overriding remote_config.json; empty: nothing written.
  std::filesystem::path dataDir;
  // Seeds the SDK's own random source.
  uint64_t seed = 1;
  SdkDispatcher::Mode dispatch = SdkDispatcher::Mode::Lockstep;
  // The UTC wall clock, called from any thread; empty: the system clock.
  SdkContext::UtcClock utcNow;
  // Keep every analytics event in memory for AnalyticsService::events() (a run report, tests);
  // otherwise a long run would hold one more for every event it logs.
  bool keepEvents = false;

  // This run's options: ads.json from the assets and the application's data folder with `mode`
  // applied, a seed drawn from ink::Random (so it follows --seed), lockstep when headless.
  // Main thread, after the random source is seeded.
  static SdkOptions ForApplication(AdsMode mode, bool keepEvents = false);
};

// The platform SDK stand-ins of a run, made once on the main thread before the first frame and
// destroyed after the last: the ad network (mediation SDK), the app-open ad SDK, the attribution
// SDK, analytics, remote configuration and the store review, over one worker thread.
//
// Frame driver: call Update once per frame with the frame's unscaled time. Input: while
// blocksInput() the full-screen test ad covers the canvas and takes every pointer event; hand
// pointer presses to Tap first and drop them from the game when it returns true.
class Sdk {
 public:
  explicit Sdk(SdkOptions options);
  // Stops the worker (no callback runs after this begins), then drops the services.
  ~Sdk();
  Sdk(const Sdk&) = delete;
  Sdk& operator=(const Sdk&) = delete;

  // The one living Sdk, or null. For the length of a call only; never keep the pointer.
  static Sdk* instance();

  // The services; each says which threads may call it.
  AdNetwork& ads() { return ads_; }
  AppOpenAds& appOpen() { return appOpen_; }
  AttributionClient& attribution() { return attribution_; }
  AnalyticsService& analytics() { return analytics_; }
  RemoteConfig& remoteConfig() { return remoteConfig_; }
  StoreReview& review() { return review_; }
  // The full-screen test ad on screen, for the drawer. Main thread.
  const TestAdScreen& screen() const { return screen_; }
  TestAdScreen& screen() { return screen_; }
  // The configuration in force (secrets included: never log them unmasked).
  const AdsConfig& config() const { return config_; }
  // The worker and its clock (tests wait on it in free mode).
  SdkDispatcher& dispatcher() { return dispatcher_; }

  // One frame of `unscaledDelta` seconds of real time: the test ad's countdown, the SDK clock and
  // its due callbacks, then the work handed to the main thread (MainThreadQueue::Drain).
  // Main thread only.
  void Update(float unscaledDelta);
  // A pointer press at a canvas point (canvas units, origin top left): the full-screen ad takes
  // it whatever it hits, else the banner takes presses on it. True when the game must not see it.
  bool Tap(Vector2 canvasPoint);
  // Whether a full-screen ad covers the game, which then gets no pointer input at all.
  bool blocksInput() const { return screen_.isShowing(); }

  // Whether the device can reach the network (the platform's reachability); starts as
  // configured. Any thread.
  bool networkReachable() const { return context_.reachable.load(); }
  void SetNetworkReachable(bool reachable) { context_.reachable.store(reachable); }

  // The game's page on the store, from the application identifier.
  static std::string storeLink();

 private:
  AdsConfig config_;
  SdkDispatcher dispatcher_;
  SdkRandom random_;
  TestAdScreen screen_;
  SdkContext context_;
  AdNetwork ads_;
  AppOpenAds appOpen_;
  AttributionClient attribution_;
  AnalyticsService analytics_;
  RemoteConfig remoteConfig_;
  StoreReview review_;
};

}  // namespace ink
