#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/sdk/AdTypes.h"
#include "engine/platform/sdk/EventSlot.h"
#include "engine/platform/sdk/SdkContext.h"

namespace ink {

// The mediation SDK's events for one format. Every event arrives on the SDK worker thread, never
// inside the frame loop, as on a device: a listener sets flags or posts to MainThreadQueue and
// touches no scene object. A listener may call the network back (load the next ad, for one).
struct AdEvents {
  // An ad of the unit loaded and is ready to show. Worker thread.
  std::function<void(const AdInfo&)> onLoaded;
  // A load failed: the ad unit and the error's name (no fill, no network, ...). Worker thread.
  std::function<void(const std::string& adUnitId, const std::string& error)> onLoadFailed;
  // A full-screen ad is now on screen. Worker thread.
  std::function<void(const AdInfo&)> onDisplayed;
  // A show was refused or failed: the error's name. Worker thread.
  std::function<void(const AdInfo&, const std::string& error)> onDisplayFailed;
  // A full-screen ad was closed and the game is in front again. Worker thread.
  std::function<void(const AdInfo&)> onHidden;
  // The player tapped the ad. Worker thread.
  std::function<void(const AdInfo&)> onClicked;
  // An impression earned revenue; the info is the revenue record. Worker thread.
  std::function<void(const AdInfo&)> onRevenuePaid;
  // Rewarded ads: the reward is earned (before the ad closes). Worker thread.
  std::function<void(const AdInfo&, const AdReward&)> onRewardReceived;
};

// The local ad network standing in for the mediation SDK: banner, interstitial and rewarded ads
// that load with the configured latency and fill rate, and a full-screen test ad for each show
// (see TestAdScreen). Loads and checks may come from any thread; shows and the banner's calls
// from the main thread only.
class AdNetwork {
 public:
  explicit AdNetwork(SdkContext& context) : context_(context) {}
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Starts the SDK with its key (the configured one); `onInitialized` runs on the worker thread
  // once it is ready, after the configured seconds. An empty or wrong key is logged as an error
  // and the SDK stays down; a second call while starting or started is ignored.
  void Initialize(std::string_view sdkKey, std::function<void()> onInitialized);
  // Whether the SDK has reported itself initialised. Any thread.
  bool isInitialized() const;

  // The listeners of the banner, interstitial or rewarded events. Any thread.
  void SetEvents(AdFormat format, AdEvents events);
  // Drops every listener, the initialisation's too; none runs once this returns. Any thread.
  void ClearAllEvents();

  // Interstitial or rewarded: asks for an ad of the unit. The result (onLoaded or onLoadFailed)
  // arrives after the format's latency; asking again while loading waits for that result; asking
  // with an ad already loaded reports it loaded again at once. Any thread.
  void Load(AdFormat format, const std::string& adUnitId);
  // Whether an ad of the unit is loaded and not yet shown. Any thread.
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  // Shows the unit's loaded ad full screen (onDisplayed, onRevenuePaid), or reports why not
  // (onDisplayFailed). A shown ad is used up whatever happens. `placement` names where in the
  // game it shows. Main thread only.
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = {});

  // Creates the banner of the unit at the bottom centre of the screen and loads it; a failed
  // load is tried again after the banner's retry seconds. After initialisation only. Main thread.
  void CreateBanner(const std::string& adUnitId);
  // Shows or hides the banner; it appears once loaded. Main thread.
  void ShowBanner(const std::string& adUnitId);
  // Takes the banner off the screen; it keeps its ad. Main thread.
  void HideBanner(const std::string& adUnitId);
  // The banner's width in points (at most the screen's 360). Main thread.
  void SetBannerWidth(const std::string& adUnitId, float widthPoints);
  // Where the banner is drawn (canvas units, x and y its top-left corner); empty while it is
  // hidden or has no ad. Any thread.
  std::optional<Rect> bannerRect() const;
  // A tap at a canvas point: on the banner it clicks it (onClicked) and returns true. Main thread.
  bool TapBanner(Vector2 canvasPoint);

 private:
  struct InitEvents {
    std::function<void()> onInitialized;
  };
  struct Unit {
    bool loading = false;
    bool loaded = false;
  };
  struct Banner {
    std::string adUnitId;
    int generation = 0;
    bool loaded = false;
    bool visible = false;
    bool paid = false;
    float widthPoints = 0.0f;
  };

  EventSlot<AdEvents>& EventsOf(AdFormat format);
  AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) const;
  // Delivers an event on the worker thread, after what is already due.
  template <class Fn, class... Args>
  void Send(AdFormat format, Fn AdEvents::*member, Args... args) {
    context_.dispatcher.Post(0.0, [slot = &EventsOf(format), member, args...] { slot->Fire(member, args...); });
  }
  // Worker thread: the end of a load.
  void FinishLoad(AdFormat format, const std::string& adUnitId);
  // With the lock held: a load of the current banner, due after the banner's latency.
  void StartBannerLoad();
  void FinishBannerLoad(int generation);
  // With the lock held.
  bool IsCurrentBanner(const std::string& adUnitId) const;
  static void WarnNoBanner(const std::string& adUnitId, std::string_view call);

  SdkContext& context_;
  mutable std::mutex mutex_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<std::pair<AdFormat, std::string>, Unit> units_;
  std::optional<Banner> banner_;
  EventSlot<InitEvents> initEvents_;
  EventSlot<AdEvents> bannerEvents_;
  EventSlot<AdEvents> interstitialEvents_;
  EventSlot<AdEvents> rewardedEvents_;
};

}  // namespace ink
