/*
 * Checks a load request at once but delivers each result, good or bad, from a dispatcher task. The
 * mutex guards only the initialised flag.
 */
#include "engine/platform/sdk/AppOpenAds.h"

#include "engine/core/Log.h"
#include "engine/platform/sdk/MaskSecret.h"

namespace ink {

void AppOpenAds::Initialize(std::string_view appId) {
  if (appId.empty()) {
    Log::Error("app-open ads: no application id; the SDK stays down");
    return;
  }
  Log::Info("app-open ads: initialised with application id {}", MaskSecret(appId));
  std::lock_guard lock(mutex_);
  initialized_ = true;
}

bool AppOpenAds::isInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void AppOpenAds::Load(const std::string& adUnitId, ScreenOrientation orientation, LoadCallback callback) {
  if (!callback) return;
  const AdErrorNames& errors = context_.config.errors;
  std::string refusal;
  if (!isInitialized()) {
    refusal = errors.notInitialized;
  } else if (!context_.config.IsKnownAdUnit(AdFormat::AppOpen, adUnitId)) {
    refusal = errors.invalidAdUnit;
  }
  if (!refusal.empty()) {
    Log::Warning("app-open ads: cannot load {}: {}", adUnitId, refusal);
    // Posted even though the answer is known, so the callback never runs inside the caller's own
    // Load.
    context_.dispatcher.Post(0.0, [callback = std::move(callback), refusal] { callback(nullptr, refusal); });
    return;
  }
  Log::Info("app-open ads: loading {}", adUnitId);
  // The task captures `this`, so this object must outlive loads still pending. Success or failure
  // is decided after the latency, not at the request.
  context_.dispatcher.Post(context_.config.appOpen.latency, [this, adUnitId, orientation, callback = std::move(callback)] {
    if (const std::string* failure = context_.LoadFailure(context_.config.appOpen.fillRate)) {
      callback(nullptr, *failure);
      return;
    }
    // The load time is taken here, so the wait does not count towards the ad's expiry.
    callback(std::make_shared<AppOpenAd>(context_, adUnitId, orientation, context_.utcNow()), std::string());
  });
}

}  // namespace ink
