/*
 * Forwards a rewarded-ad request and logs a granted reward before the caller hears of it.
 */
#include "game/ui/ScreenAds.h"

#include "engine/core/Log.h"
#include "game/services/FireBaseManager.h"
#include "game/services/MasterControl.h"

namespace ink {

void ScreenAds::ShowRewarded(std::function<void(bool)> onResult) {
  MasterControl* ads = MasterControl::Instance();
  if (!ads) {
    Log::Warning("rewarded ad asked for without the ad service; answered false");
    // This answer comes before ShowRewarded returns, so callers must be ready for it by then.
    if (onResult) onResult(false);
    return;
  }
  ads->ShowRewardedAd([onResult = std::move(onResult)](bool granted) {
    // Every reward earned is counted, whatever it pays for.
    if (granted) FireBaseManager::Send("Ads_reward");
    // The callback may be empty; a granted reward is counted all the same.
    if (onResult) onResult(granted);
  });
}

}  // namespace ink
