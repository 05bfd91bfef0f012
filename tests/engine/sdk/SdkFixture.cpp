/*
 * Builds the Sdk that the tests run against and moves its time by hand. Start makes the folders
 * and options, Frames and Seconds step the Sdk with Update, and AdvanceUtc shifts a separate wall
 * clock. EventRecorder collects listener calls, which may come from other threads, under a mutex.
 * Start must come before the stepping calls, as they use the Sdk it creates.
 */
#include "tests/engine/sdk/SdkFixture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/sdk/MainThreadQueue.h"

namespace ink::test {

// Goes through FromJson, so the tests read their config by the same parser as a JSON document. A
// fill rate of 1 and fixed latencies let tests count on when an ad arrives.
AdsConfig TestAdsConfig() {
  nlohmann::json doc = {
      {"initSeconds", 0.5},
      {"formats",
       {{"banner", {{"fillRate", 1}, {"latency", 1}, {"revenue", 0.0005}, {"retrySeconds", 10}}},
        {"interstitial", {{"fillRate", 1}, {"latency", 1.5}, {"revenue", 0.004}, {"seconds", 5}}},
        {"rewarded", {{"fillRate", 1}, {"latency", 2}, {"revenue", 0.012}, {"seconds", 15}}},
        {"appOpen", {{"fillRate", 1}, {"latency", 1}, {"revenue", 0.003}, {"seconds", 5}, {"expirySeconds", 14400}}}}},
      {"sdkKey", kSdkKey},
      {"adUnits",
       {{"test",
         {{"appId", kAppId}, {"banner", kBannerUnit}, {"interstitial", kInterUnit}, {"rewarded", kRewardUnit},
          {"appOpen", kOpenUnit}}}}},
      {"attributionTokens", {{"interstitial", kInterToken}}}};
  return AdsConfig::FromJson(doc, "test");
}

void EventRecorder::Add(std::string event) {
  std::lock_guard lock(mutex_);
  // main_ is the thread that built the recorder, in these tests the one running the test.
  if (std::this_thread::get_id() == main_) anyOnMain_ = true;
  events_.push_back(std::move(event));
}

std::vector<std::string> EventRecorder::events() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, as another thread may add to the list at any moment.
  return events_;
}

bool EventRecorder::anyOnMainThread() const {
  std::lock_guard lock(mutex_);
  return anyOnMain_;
}

void EventRecorder::Clear() {
  std::lock_guard lock(mutex_);
  // Leaves anyOnMain_ as it is, so anyOnMainThread also covers events from before the clearing.
  events_.clear();
}

AdEvents EventRecorder::Listeners() {
  AdEvents e;
  e.onLoaded = [this](const AdInfo& info) { Add("loaded " + std::string(AdFormatName(info.format))); };
  e.onLoadFailed = [this](const std::string&, const std::string& error) { Add("load failed " + error); };
  e.onDisplayed = [this](const AdInfo&) { Add("displayed"); };
  e.onDisplayFailed = [this](const AdInfo&, const std::string& error) { Add("display failed " + error); };
  e.onHidden = [this](const AdInfo&) { Add("hidden"); };
  e.onClicked = [this](const AdInfo&) { Add("clicked"); };
  // std::to_string prints six decimals: 0.004 becomes "paid 0.004000".
  e.onRevenuePaid = [this](const AdInfo& info) { Add("paid " + std::to_string(info.revenue)); };
  e.onRewardReceived = [this](const AdInfo&, const AdReward& reward) { Add("reward " + reward.label); };
  return e;
}

void SdkFixture::SetUp() { MainThreadQueue::Clear(); }

void SdkFixture::TearDown() {
  // The Sdk goes first, so that it cannot queue more work after the queue is emptied.
  sdk_.reset();
  MainThreadQueue::Clear();
}

Sdk& SdkFixture::Start(AdsConfig config, SdkDispatcher::Mode mode) {
  SdkOptions options;
  options.ads = std::move(config);
  options.assetsDir = dir.path() / "assets";
  options.dataDir = dir.path() / "data";
  std::filesystem::create_directories(options.assetsDir / "config");
  std::filesystem::create_directories(options.dataDir);
  options.seed = 42;
  options.dispatch = mode;
  options.keepEvents = keepEvents;
  // The Sdk may ask for the time from another thread while a test moves it, hence the lock here
  // and in AdvanceUtc.
  options.utcNow = [this] {
    std::lock_guard lock(clockMutex_);
    return utc_;
  };
  sdk_ = std::make_unique<Sdk>(std::move(options));
  return *sdk_;
}

void SdkFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) sdk_->Update(kFrame);
}

// Rounds up to whole frames: 0.5 s gives 30 and 1.51 s gives 91. Taking off 1e-6 first keeps a
// rounding error just above a whole number from adding a frame.
void SdkFixture::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

void SdkFixture::AdvanceUtc(std::chrono::seconds by) {
  std::lock_guard lock(clockMutex_);
  utc_ += by;
}

void SdkFixture::InitializeAds() {
  AdNetwork& ads = sdk_->ads();
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) ads.SetEvents(f, recorder.Listeners());
  ads.Initialize(kSdkKey, [this] { recorder.Add("initialized"); });
  Seconds(0.5);
  // A failed ASSERT leaves this method but not the test that called it.
  ASSERT_TRUE(ads.isInitialized());
  recorder.Clear();
}

}  // namespace ink::test
