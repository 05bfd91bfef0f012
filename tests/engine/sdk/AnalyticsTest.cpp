/*
 * Checks what happens to an analytics event between the call that logs it and its two outputs:
 * JSON lines in a file in the data folder, and an array in memory. The tests start an Sdk through
 * the fixture, log events and, where the file matters, step frames past the ready time. Events
 * logged before that wait in the service, so the file is read after the wait.
 */
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "tests/engine/sdk/SdkFixture.h"

namespace ink {
namespace {

using nlohmann::json;

// A file that does not exist gives an empty list, as the first getline fails. A line cut short
// makes json::parse throw, which fails the test.
std::vector<json> ReadLines(const std::filesystem::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

class AnalyticsTest : public test::SdkFixture {
 protected:
  std::filesystem::path file() { return dir.path() / "data" / AnalyticsService::kFileName; }
};

TEST_F(AnalyticsTest, EventsLoggedBeforeTheServiceIsReadyAreWrittenInOrderOnceItIs) {
  Start();
  AnalyticsService& analytics = sdk().analytics();
  analytics.LogEvent("Level_1_001");
  analytics.LogEvent("Ads_reward", {{"level", 4}, {"coins", 150}});
  Frames(1);
  EXPECT_FALSE(analytics.isReady());
  EXPECT_TRUE(ReadLines(file()).empty());

  Seconds(sdk_tuning::kAnalyticsReadySeconds);
  ASSERT_TRUE(analytics.isReady());
  analytics.LogEvent("Level_2_002");
  // No frame runs between the call and this read: once the service is ready, an event is in the
  // file when LogEvent returns.
  std::vector<json> lines = ReadLines(file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "Level_1_001");
  EXPECT_EQ(lines[0]["params"], json::object());
  EXPECT_EQ(lines[1]["params"], (json{{"coins", 150}, {"level", 4}}));
  EXPECT_EQ(lines[2]["name"], "Level_2_002");
  EXPECT_LT(lines[1]["time"].get<double>(), lines[2]["time"].get<double>());
  // Events in memory carry no time, so the whole array can be compared exactly.
  EXPECT_EQ(analytics.events(), (json::array({{{"name", "Level_1_001"}, {"params", json::object()}},
                                              {{"name", "Ads_reward"}, {"params", {{"coins", 150}, {"level", 4}}}},
                                              {{"name", "Level_2_002"}, {"params", json::object()}}})));
}

TEST_F(AnalyticsTest, EventsFromManyThreadsAreAllKeptEachThreadInOrder) {
  Start();
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  // Each thread puts its number in the name and its own count in the parameters, so its order can
  // be checked however the threads interleave.
  auto logSome = [this](int thread) {
    for (int i = 0; i < kEach; ++i) sdk().analytics().LogEvent(fmt::format("t{}", thread), {{"i", i}});
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(logSome, t);
  Seconds(sdk_tuning::kAnalyticsReadySeconds);  // becomes ready while they log
  for (auto& t : threads) t.join();

  std::vector<json> lines = ReadLines(file());
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (const json& line : lines) {
    // A name of "t2" gives thread 2, whose next expected count is compared and then moved on by
    // one.
    int thread = std::stoi(line["name"].get<std::string>().substr(1));
    EXPECT_EQ(line["params"]["i"], next[static_cast<size_t>(thread)]++);
  }
  EXPECT_EQ(sdk().analytics().events().size(), lines.size());
}

TEST_F(AnalyticsTest, AdRevenueIsLoggedAsAnImpressionNamingItsUnitWhole) {
  Start();
  AdInfo paid{test::kInterUnit, AdFormat::Interstitial, "Local Test Network", "win", 0.004, "USD"};
  sdk().analytics().LogAdImpression("Local Mediation", paid);
  json event = sdk().analytics().events().at(0);
  EXPECT_EQ(event["name"], "ad_impression");
  // The whole object is compared, so an extra parameter would fail too; the "win" in AdInfo is not
  // passed on.
  EXPECT_EQ(event["params"], (json{{"ad_platform", "Local Mediation"},
                                   {"ad_source", "Local Test Network"},
                                   {"ad_unit_name", test::kInterUnit},
                                   {"ad_format", "INTER"},
                                   {"value", 0.004},
                                   {"currency", "USD"}}));
}

TEST_F(AnalyticsTest, ARunWithoutAReportWritesEveryEventButHoldsNoneInMemory) {
  // Start copies this flag into the options, so it must be set first.
  keepEvents = false;
  Start();
  for (int level = 1; level <= 500; ++level) sdk().analytics().LogEvent(fmt::format("Level_1_{:03d}", level));
  Seconds(sdk_tuning::kAnalyticsReadySeconds);
  EXPECT_EQ(ReadLines(file()).size(), 500u);
  EXPECT_TRUE(sdk().analytics().events().empty());
}

TEST_F(AnalyticsTest, WithoutAWritableFolderTheReasonIsLogged) {
  LogCapture log;
  Start();
  std::filesystem::create_directories(file());  // a folder where the file should be
  sdk().analytics().LogEvent("Level_1_001");
  sdk().analytics().LogEvent("");
  Seconds(sdk_tuning::kAnalyticsReadySeconds);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a name"));
  // The unnamed event is dropped; the named one stays in memory though it could not be written.
  EXPECT_EQ(sdk().analytics().events().size(), 1u);
}

}  // namespace
}  // namespace ink
