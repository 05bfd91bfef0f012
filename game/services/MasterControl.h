#pragma once

#include <functional>
#include <span>

#include "engine/core/Behaviour.h"

namespace ink {

class MasterAdsController;

// Test builds show the designers' panels and tools; production builds do not.
enum class AdsType { Test = 0, Production = 1 };

inline constexpr EnumEntry kAdsTypeNames[] = {{0, "Test"}, {1, "Production"}};
constexpr std::span<const EnumEntry> EnumNames(AdsType) { return kAdsTypeNames; }

// The ads side of the service facade: screens ask it for rewarded and interstitial ads and are
// answered by callbacks. It lives for the whole run (on an object of the persistent scene), is
// reached through Instance(), and owns the ad manager on a child object.
class MasterControl final : public Behaviour {
 public:
  // Whether one of the game's own full-screen ads (or a banner click) has just taken the player
  // away; the ad manager reads and clears it on the app's return.
  static inline bool IsShowingAds = false;

  Ref<MasterAdsController> masterAdsController;
  AdsType adsType = AdsType::Production;
  // Every ad off: rewarded asks are granted at once and no interstitial or banner shows.
  bool turnOffAdsForTest = false;
  // Whether app-open ads may show; a scene value, then the remote configuration's "openAd".
  bool canShowOpenAd = true;

  // The facade of this run, or null before it is made.
  static MasterControl* Instance();

  // Asks for a rewarded ad; `rewardCallBack` gets true once when the reward is earned, or false
  // when no ad could be shown. A new ask replaces a callback still waiting.
  void ShowRewardedAd(std::function<void(bool)> rewardCallBack);
  // Asks for an interstitial; true when one shows on the next frame, false when none may (test
  // switch on, reached level below 4, pacing) or none has loaded yet.
  bool ShowInterstitialAd();
  // Asks for an interstitial and, when none shows, the tracking-consent prompt, so the two never
  // stack. The session's ad breaks come here.
  static void ShowInterstitialOrConsent();
  // The ad manager settles the waiting rewarded callback.
  void OnRewardedAd();
  void OnFail();
  // After a rewarded ad was not available: logs whether the device can reach the network.
  void CheckInternet();

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::function<void(bool)> rewardCallBack_;
  int adBreakListener_ = 0;
};

}  // namespace ink
