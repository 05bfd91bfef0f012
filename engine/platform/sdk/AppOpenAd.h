#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/sdk/AdTypes.h"
#include "engine/platform/sdk/EventSlot.h"
#include "engine/platform/sdk/SdkContext.h"

namespace ink {

// One loaded ad of the app-open SDK, shown once. Made by AppOpenAds::Load and valid while the Sdk
// that made it lives.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  // Every event arrives on the SDK worker thread, never inside the frame loop.
  struct Events {
    // The ad is on screen. Worker thread.
    std::function<void()> onDisplayed;
    // The player closed it. Worker thread.
    std::function<void()> onClosed;
    // It could not be shown: the reason. Worker thread.
    std::function<void(const std::string& reason)> onFailedToPresent;
    // The impression was recorded. Worker thread.
    std::function<void()> onImpression;
    // The impression earned revenue. Worker thread.
    std::function<void(const AdValue&)> onPaid;
  };

  // For AppOpenAds::Load.
  AppOpenAd(SdkContext& context, std::string adUnitId, ScreenOrientation orientation,
            std::chrono::system_clock::time_point loadTime);
  AppOpenAd(const AppOpenAd&) = delete;
  AppOpenAd& operator=(const AppOpenAd&) = delete;

  // Any thread; none of the old listeners runs once Set or Clear returns.
  void SetEvents(Events events) { events_.Set(std::move(events)); }
  void ClearEvents() { events_.Clear(); }

  // Shows the ad full screen (onDisplayed, onImpression, onPaid; onClosed when the player closes
  // it), or reports why not (onFailedToPresent): shown before, expired, another ad on screen.
  // Main thread only.
  void Show();

  // The UTC time it loaded at.
  std::chrono::system_clock::time_point loadTime() const { return loadTime_; }
  // The orientation it was loaded for.
  ScreenOrientation orientation() const { return orientation_; }
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  template <class Fn, class... Args>
  void Send(Fn Events::*member, Args... args) {
    context_.dispatcher.Post(0.0, [self = shared_from_this(), member, args...] { self->events_.Fire(member, args...); });
  }
  // Why the ad cannot show now; empty when it can.
  std::string Refusal() const;

  SdkContext& context_;
  const std::string adUnitId_;
  const ScreenOrientation orientation_;
  const std::chrono::system_clock::time_point loadTime_;
  bool used_ = false;  // main thread
  EventSlot<Events> events_;
};

}  // namespace ink
