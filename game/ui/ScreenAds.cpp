#include "game/ui/ScreenAds.h"

#include "engine/core/Log.h"

namespace ink {

void ScreenAds::ShowRewarded(std::function<void(bool)> onResult) {
  Log::Warning("rewarded ad asked for without an ad service; answered false");
  if (onResult) onResult(false);
}

void ScreenAds::ShowInterstitialOrConsent() {}

}  // namespace ink
