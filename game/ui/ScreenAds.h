#pragma once

#include <functional>

namespace ink {

// How the screens reach the ad side of the service facade: a rewarded ad answered by a
// callback, and the interstitial asked for when the player leaves a screen.
class ScreenAds {
 public:
  // Asks for a rewarded ad; `onResult` gets true once the reward is earned, false when no ad
  // could be shown.
  static void ShowRewarded(std::function<void(bool)> onResult);
  // Asks for an interstitial and, when none shows, the tracking-consent prompt, so the two never
  // stack.
  static void ShowInterstitialOrConsent();
};

}  // namespace ink
