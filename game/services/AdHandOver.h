#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/platform/sdk/AdTypes.h"

namespace ink {

// What the ad SDK callbacks leave for the adapter's next frame: the reward and the last paid
// revenue records. Written on the SDK worker thread, taken on the main thread.
class AdHandOver {
 public:
  // A reward was earned.
  std::atomic<bool> isOnReward{false};
  // Revenue to report: of an interstitial (check1) or a rewarded ad (check2) in the mediation
  // record, of an app-open ad (check3) in the app-open record.
  std::atomic<bool> check1{false};
  std::atomic<bool> check2{false};
  std::atomic<bool> check3{false};

  // Keeps the paid record of an interstitial or rewarded ad and raises its flag.
  void PaidMediation(const AdInfo& record, bool rewarded);
  void PaidOpen(const AdValue& value);
  // The record kept, which is then cleared; empty when there is none.
  std::optional<AdInfo> TakeMediation();
  std::optional<AdValue> TakeOpen();

 private:
  std::mutex mutex_;
  std::optional<AdInfo> adValue_;
  std::optional<AdValue> openAdValue_;
};

}  // namespace ink
