#pragma once

#include <functional>

namespace ink {

class MasterAdsController;

// One ad network below the ad manager. The manager keeps its adapters in a chain and talks to
// the first; an adapter reports loads and results back through the manager's callbacks and its
// currentLoaded*Ctr fields. Every operation runs on the main thread. Operations that cannot act
// (no network, app paused, adapter switched off) log why and do nothing; shows then answer false.
class IAdsController {
 public:
  virtual ~IAdsController() = default;

  // Starts the network's SDKs for `ctr`; `callback` runs on the main thread once they are ready.
  virtual void Init(MasterAdsController& ctr, std::function<void()> callback) = 0;
  // Banner: the adapter creates and loads it when its SDK is ready; Show answers whether it did.
  virtual void LoadBanner() = 0;
  virtual bool ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // App-open ad: loaded in the background, shown when the manager asks.
  virtual void LoadOpen() = 0;
  virtual void ShowOpen() = 0;
  virtual bool IsOpenReady() const = 0;
  // Interstitial: a result always reaches the manager's InterstitialCallback once a show is asked.
  virtual void LoadInterstitial() = 0;
  virtual bool ShowInterstitial() = 0;
  // Subscribes to the network's interstitial events.
  virtual void LoadInterstitialEvents() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Rewarded video: the reward reaches the manager's OnRewarded on a frame after it was earned.
  virtual void LoadRewardedVideo() = 0;
  virtual bool ShowRewardedVideo() = 0;
  virtual void OnRewarded() = 0;
  // Native ads: not served by this game's networks.
  virtual void LoadNativeAd() = 0;
  virtual void ShowNativeAd() = 0;
  virtual void HideNativeAd() = 0;
  // The adapter after this one in the manager's chain (null: the last).
  virtual void SetNext(IAdsController* ctr) = 0;
};

}  // namespace ink
