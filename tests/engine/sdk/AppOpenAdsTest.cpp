/*
 * Takes app-open ads through loading, showing, closing and the ways each can be refused. The
 * fixture's recorder turns listener calls into short texts, so a test compares one ordered list
 * with what it expects. Start comes first, then Initialize with the app id, then a load and frames
 * for its answer; one test leaves out Initialize to see the refusal.
 */
#include <memory>

#include <gtest/gtest.h>

#include "tests/engine/sdk/SdkFixture.h"

namespace ink {
namespace {

using Strings = std::vector<std::string>;

class AppOpenAdsTest : public test::SdkFixture {
 protected:
  // Loads an app-open ad and waits for the answer.
  std::shared_ptr<AppOpenAd> LoadAd(std::string* reason = nullptr) {
    std::shared_ptr<AppOpenAd> loaded;
    std::string error;
    // The callback writes to locals by reference. That works because app-open ads in the test
    // config take 1 s to load and the wait below is as long, so the answer comes before this
    // method returns.
    sdk().appOpen().Load(test::kOpenUnit, ScreenOrientation::Portrait,
                         [&](std::shared_ptr<AppOpenAd> ad, const std::string& why) {
                           loaded = std::move(ad);
                           error = why;
                         });
    Seconds(1);
    if (reason) *reason = error;
    return loaded;
  }

  AppOpenAd::Events Listeners() {
    AppOpenAd::Events e;
    e.onDisplayed = [this] { recorder.Add("displayed"); };
    e.onClosed = [this] { recorder.Add("closed"); };
    e.onFailedToPresent = [this](const std::string& reason) { recorder.Add("failed " + reason); };
    e.onImpression = [this] { recorder.Add("impression"); };
    e.onPaid = [this](const AdValue& v) { recorder.Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); };
    return e;
  }
};

TEST_F(AppOpenAdsTest, ALoadedAdShowsOnceAndClosesByItsButton) {
  Start();
  sdk().appOpen().Initialize(test::kAppId);
  std::shared_ptr<AppOpenAd> ad = LoadAd();
  ASSERT_TRUE(ad);
  // Frames do not move the UTC clock, only AdvanceUtc does, so the load time is exactly the start
  // time.
  EXPECT_EQ(ad->loadTime(), test::kStartUtc);
  ad->SetEvents(Listeners());
  ad->Show();
  ASSERT_TRUE(sdk().screen().view());
  EXPECT_EQ(sdk().screen().view()->format, AdFormat::AppOpen);
  Seconds(5);
  EXPECT_TRUE(sdk().Tap(TestAdScreen::closeButtonRect().center()));
  // An ad object can be shown once; the second Show ends in onFailedToPresent.
  ad->Show();
  Frames(1);
  // The configured revenue of 0.003 USD is 3000 in millionths of the currency.
  EXPECT_EQ(recorder.events(), (Strings{"displayed", "impression", "paid 3000 USD", "closed", "failed AD_NOT_READY"}));
  EXPECT_FALSE(recorder.anyOnMainThread());
}

TEST_F(AppOpenAdsTest, LoadsAndShowsThatCannotHappenSayWhy) {
  Start();
  std::string reason;
  EXPECT_FALSE(LoadAd(&reason));
  EXPECT_EQ(reason, "SDK_NOT_INITIALIZED");

  sdk().appOpen().Initialize(test::kAppId);
  sdk().SetNetworkReachable(false);
  EXPECT_FALSE(LoadAd(&reason));
  EXPECT_EQ(reason, "NO_NETWORK");
  sdk().SetNetworkReachable(true);

  // An ad past its four hours is refused by the SDK itself, whatever the game checks.
  std::shared_ptr<AppOpenAd> old = LoadAd();
  ASSERT_TRUE(old);
  old->SetEvents(Listeners());
  // The config's expiry of 14400 s is four hours, so this puts the ad one second past it without
  // running a frame.
  AdvanceUtc(std::chrono::hours(4) + std::chrono::seconds(1));
  old->Show();
  Frames(1);
  EXPECT_EQ(recorder.events(), Strings{"failed AD_EXPIRED"});
  EXPECT_FALSE(sdk().screen().isShowing());
}

TEST_F(AppOpenAdsTest, NoFillIsReported) {
  AdsConfig config = test::TestAdsConfig();
  config.ApplyMode(AdsMode::NoFill);
  Start(config);
  sdk().appOpen().Initialize(test::kAppId);
  std::string reason;
  EXPECT_FALSE(LoadAd(&reason));
  EXPECT_EQ(reason, "NO_FILL");
}

}  // namespace
}  // namespace ink
