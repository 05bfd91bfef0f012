#pragma once

#include <functional>

namespace ink {

// How the screens ask the service facade for a rewarded ad, answered by a callback. (The
// interstitial a screen asks for on leaving is MasterControl::ShowInterstitialOrConsent.)
class ScreenAds {
 public:
  // Asks for a rewarded ad; `onResult` gets true once the reward is earned, false when no ad
  // could be shown.
  static void ShowRewarded(std::function<void(bool)> onResult);
};

}  // namespace ink
