/*
 * Guards what may be written out: keys, app ids and event tokens appear in the log in masked form,
 * while ad unit names stay whole. One long test drives ads, attribution and analytics with known
 * values, then searches the captured log and the analytics file for them. The others call
 * MaskSecret and AttributionClient directly, without an Sdk.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/sdk/MaskSecret.h"
#include "tests/engine/sdk/SdkFixture.h"

namespace ink {
namespace {

TEST(MaskSecretTest, ShowsOnlyTheStartOfLongSecrets) {
  // A text of 20 characters shows its first four; the one of 11 below shows none.
  EXPECT_EQ(MaskSecret("ltn_7f3a9c0d1e2b4a5f"), "ltn_…");
  EXPECT_EQ(MaskSecret("abcdefghijk"), "…") << "too short to show any of it";
  EXPECT_EQ(MaskSecret(""), "(none)");
}

class SecretsTest : public test::SdkFixture {};

TEST_F(SecretsTest, NoKeyAppIdOrTokenReachesTheLogOrTheAnalyticsFileButAdUnitsDoWhole) {
  // Capturing begins before Start so that lines logged while the Sdk is built are searched too.
  LogCapture log;
  Start();
  InitializeAds();
  AdNetwork& ads = sdk().ads();
  ads.Load(AdFormat::Interstitial, test::kInterUnit);
  ads.Load(AdFormat::Rewarded, "a-unit-nobody-configured-0000");
  ads.CreateBanner(test::kBannerUnit);
  ads.ShowBanner(test::kBannerUnit);
  // Interstitials load in 1.5 s in the test config, so there is an ad for Show.
  Seconds(1.5);
  ads.Show(AdFormat::Interstitial, test::kInterUnit);
  sdk().appOpen().Initialize(test::kAppId);
  sdk().appOpen().Load(test::kOpenUnit, ScreenOrientation::Portrait, [](auto, const std::string&) {});
  sdk().attribution().TrackAdRevenue(test::kInterToken, 0.004, "USD");
  // The negative amount takes the refusing path, whose log line must not give the token away
  // either.
  sdk().attribution().TrackAdRevenue(test::kInterToken, -1.0, "USD");
  sdk().analytics().LogAdImpression("Local Mediation", {test::kInterUnit, AdFormat::Interstitial, "n", "", 0.004, "USD"});
  Seconds(1);

  std::ifstream in(dir.path() / "data" / AnalyticsService::kFileName);
  std::stringstream analytics;
  analytics << in.rdbuf();
  // Without this, a missing or empty file would pass the searches below.
  ASSERT_NE(analytics.str().find("ad_impression"), std::string::npos);
  for (const char* secret : {test::kSdkKey, test::kAppId, test::kInterToken}) {
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    EXPECT_EQ(analytics.str().find(secret), std::string::npos) << secret;
  }
  // The masked forms must be there, which proves that the lines about the key and the token were
  // logged at all.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SDK key test…"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "for event inte…"));
  // Ad units are not secrets: analytics must tell them apart.
  EXPECT_NE(analytics.str().find(test::kInterUnit), std::string::npos);
  for (const char* unit : {test::kInterUnit, test::kOpenUnit, "a-unit-nobody-configured-0000"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Info, unit) || log.Contains(LogLevel::Warning, unit)) << unit;
  }
}

TEST(AttributionClientTest, KeepsValidRevenueAndDropsTheRestWithAWarning) {
  AttributionClient attribution;
  LogCapture log;
  attribution.TrackAdRevenue("token-interstitial-01", 0.004, "USD");
  attribution.TrackAdRevenue("", 0.004, "USD");
  attribution.TrackAdRevenue("token-interstitial-01", std::nan(""), "USD");
  attribution.TrackAdRevenue("token-interstitial-01", 0.01, "");
  attribution.TrackAdRevenue("token-app-open-000001", 0.003, "EUR");
  auto sent = attribution.trackedRevenue();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].eventToken, "token-interstitial-01");
  EXPECT_DOUBLE_EQ(sent[0].amount, 0.004);
  EXPECT_EQ(sent[1].currency, "EUR");
  // One warning for each dropped call: the missing token, the amount that is not a number and the
  // missing currency.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace ink
