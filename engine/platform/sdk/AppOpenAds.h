#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/sdk/AppOpenAd.h"
#include "engine/platform/sdk/SdkContext.h"

namespace ink {

// The local stand-in for the app-open ad SDK: loads app-open ads with the configured latency and
// fill rate, each shown full screen once (see AppOpenAd). Any thread unless a call says otherwise.
class AppOpenAds {
 public:
  // Gets the loaded ad, or null and the failure's reason. Runs on the SDK worker thread, possibly
  // after the caller is gone: hold what it needs through a weak handle, not `this`.
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& reason)>;

  explicit AppOpenAds(SdkContext& context) : context_(context) {}
  AppOpenAds(const AppOpenAds&) = delete;
  AppOpenAds& operator=(const AppOpenAds&) = delete;

  // Starts the SDK with its application id; an empty id is logged as an error and the SDK stays
  // down. Takes effect at once.
  void Initialize(std::string_view appId);
  // Whether Initialize succeeded.
  bool isInitialized() const;

  // Asks for an ad of the unit in the given orientation; `callback` gets the result after the
  // app-open latency. Fails with the configured error names: not initialised, unknown unit, no
  // network, no fill.
  void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadCallback callback);

 private:
  SdkContext& context_;
  mutable std::mutex mutex_;
  bool initialized_ = false;
};

}  // namespace ink
