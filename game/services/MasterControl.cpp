/*
 * Passes the game's ad requests on to the ad manager of a child object and brings rewarded results
 * back to whoever asked. Awake publishes the instance and subscribes to the session's ad breaks;
 * Start then finds the manager, gives it a pointer back to this object and initialises it. A
 * rewarded request leaves its callback here until OnRewardedAd or OnFail takes it, while an
 * interstitial request is answered at once by its return value.
 */
#include "game/services/MasterControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/Sdk.h"
#include "game/progress/SLSystem.h"
#include "game/services/AppTrackingListener.h"
#include "game/services/MasterAdsController.h"
#include "game/session/GameManager.h"

namespace ink {

namespace {

Ref<MasterControl> masterControl;

// Interstitials start once the player has reached this level.
constexpr int kFirstInterstitialLevel = 4;

}  // namespace

MasterControl* MasterControl::Instance() { return masterControl.get(); }

void MasterControl::Reflect(FieldVisitor& v) {
  v.Field("adsType", adsType);
  v.Field("turnOffAdsForTest", turnOffAdsForTest);
  v.Field("canShowOpenAd", canShowOpenAd);
}

void MasterControl::Awake() {
  masterControl = this;
  adBreakListener_ = GameManager::eventAdBreak.Subscribe(ShowInterstitialOrConsent);
}

void MasterControl::OnDestroy() {
  GameManager::eventAdBreak.Unsubscribe(adBreakListener_);
  // If another instance has replaced this one in its own Awake, that one must stay reachable.
  if (masterControl.get() == this) masterControl.reset();
}

void MasterControl::Start() {
  // A manager that is already assigned is kept; the search among the children is the fallback.
  if (!masterAdsController) masterAdsController = GetComponentInChildren<MasterAdsController>();
  MasterAdsController* ads = masterAdsController.get();
  if (!ads) {
    Log::Error("{}: no ad manager below the service facade; no ads this run", name());
    return;
  }
  ads->masterControl = this;
  ads->Init();
}

void MasterControl::ShowRewardedAd(std::function<void(bool)> rewardCallBack) {
  if (turnOffAdsForTest) {
    if (rewardCallBack) rewardCallBack(true);
    return;
  }
  MasterAdsController* ads = masterAdsController.get();
  if (!ads) {
    Log::Warning("rewarded ad asked for without an ad manager; answered false");
    if (rewardCallBack) rewardCallBack(false);
    return;
  }
  // Stored before the manager is called, so a result delivered during that call finds it.
  rewardCallBack_ = std::move(rewardCallBack);
  ads->ShowRewardedVideo();
}

bool MasterControl::ShowInterstitialAd() {
  // A player at level 3 is refused here; at level 4 the manager decides.
  if (turnOffAdsForTest || SLSystem::pLevel() < kFirstInterstitialLevel) return false;
  MasterAdsController* ads = masterAdsController.get();
  return ads && ads->ShowInterstitial();
}

void MasterControl::ShowInterstitialOrConsent() {
  MasterControl* ads = Instance();
  if (ads && ads->ShowInterstitialAd()) return;
  if (auto* tracking = AppTrackingListener::Instance()) tracking->ShowPopUp();
}

void MasterControl::OnRewardedAd() {
  // Dropped before it runs, so a callback that asks for another ad keeps the new one.
  std::function<void(bool)> callback = std::move(rewardCallBack_);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  rewardCallBack_ = nullptr;
  MasterAdsController::ResetCountGame();
  if (callback) callback(true);
}

void MasterControl::OnFail() {
  std::function<void(bool)> callback = std::move(rewardCallBack_);
  rewardCallBack_ = nullptr;
  // With no request waiting the callback is empty and nothing is called.
  if (callback) callback(false);
}

void MasterControl::CheckInternet() {
  Sdk* sdk = Sdk::instance();
  if (!sdk || !sdk->networkReachable()) {
    Log::Warning("internet check: the network cannot be reached; ads need a connection");
  } else {
    Log::Info("internet check: the network can be reached; no ad was ready");
  }
}

INK_REGISTER_COMPONENT(MasterControl)

}  // namespace ink
