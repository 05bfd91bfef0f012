#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/sdk/Sdk.h"
#include "tests/support/TempDir.h"

namespace ink::test {

inline constexpr const char* kSdkKey = "test-sdk-key-0123456789abcdef";
inline constexpr const char* kAppId = "test-app-id-0123456789";
inline constexpr const char* kBannerUnit = "banner-unit-0123456789";
inline constexpr const char* kInterUnit = "inter-unit-0123456789";
inline constexpr const char* kRewardUnit = "reward-unit-0123456789";
inline constexpr const char* kOpenUnit = "open-unit-0123456789";
inline constexpr const char* kInterToken = "inter-token-0123456789";
// The UTC time the fixture's clock starts at.
inline constexpr std::chrono::system_clock::time_point kStartUtc{std::chrono::hours(24 * 365 * 50)};

// Every load fills; interstitials load in 1.5 s and last 5 s, rewarded ads load in 2 s and last 15 s.
AdsConfig TestAdsConfig();

// Records SDK events by name, in order, and whether each arrived on the main thread.
class EventRecorder {
 public:
  void Add(std::string event);
  std::vector<std::string> events() const;
  // Whether any event arrived on the main thread.
  bool anyOnMainThread() const;
  void Clear();
  AdEvents Listeners();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  bool anyOnMain_ = false;
  std::thread::id main_ = std::this_thread::get_id();
};

// A fresh Sdk over a temporary data folder, stepped by frames of 1/60 s.
class SdkFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  Sdk& Start(AdsConfig config = TestAdsConfig(), SdkDispatcher::Mode mode = SdkDispatcher::Mode::Lockstep);
  Sdk& sdk() { return *sdk_; }
  void Frames(int count);
  void Seconds(double seconds);
  // Initialises the ad network with the recorder on interstitials, rewarded ads and the banner.
  void InitializeAds();

  // Moves the UTC clock the SDK reads.
  void AdvanceUtc(std::chrono::seconds by);

  TempDir dir;
  EventRecorder recorder;
  // Whether the next Start keeps analytics events in memory, as a run with a report does.
  bool keepEvents = true;

 private:
  std::unique_ptr<Sdk> sdk_;
  std::mutex clockMutex_;
  std::chrono::system_clock::time_point utc_ = kStartUtc;
};

}  // namespace ink::test
