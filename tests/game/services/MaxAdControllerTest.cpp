/*
 * Follows single ad loads and shows through the network adapter, with the failures provoked by the
 * tests. Asks enter at the facade, pass the manager and reach the simulated SDK through the
 * adapter; results come back on later frames as log lines, screen state and reward answers. The
 * network is switched off and on around particular steps, so the order of those switches decides
 * which stage fails. Waits are measured in unscaled time, which keeps running while an ad freezes
 * the game.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiMessage.h"
#include "tests/game/services/AdsFixture.h"

namespace ink {
namespace {

class MaxAdControllerTest : public test::AdsFixture {
 protected:
  bool RewardedReady() { return static_cast<bool>(manager().currentLoadedRewardCtr); }
  // A player an interstitial is due for.
  void InterstitialDue() {
    SLSystem::SetPLevel(5);
    MasterAdsController::countGame = 2;
  }
  // Asks for a rewarded ad and writes down every answer.
  void AskReward() {
    facade().ShowRewardedAd([this](bool granted) { answers.push_back(granted); });
  }
  std::vector<bool> answers;
};

// The network is up when each load is asked and gone when it answers, so every load fails.
TEST_F(MaxAdControllerTest, FailedInterstitialLoadsBackOffUpTo64SecondsAndALoadResetsTheWait) {
  Build();
  // nextWait() must start with a load under way. This one is the first, and each call ends just as
  // the next load begins, so the calls can follow one another directly.
  ASSERT_GT(StepUntilLogged("Loading interstitial", 1.0f), 0.0);
  auto nextWait = [&] {
    sdk().SetNetworkReachable(false);
    double failed = StepUntilLogged("Interstitial failed to load", 3.0f);
    sdk().SetNetworkReachable(true);
    // The limit of 70 s has to stay above the longest wait of 64 s. A missed line gives -1, which
    // fails the comparison.
    double loading = StepUntilLogged("Loading interstitial", 70.0f);
    return failed < 0.0 || loading < 0.0 ? -1.0 : loading - failed;
  };
  // The wait doubles with each failure, from 2 s for the first to 64 s for the sixth; the seventh
  // repeats 64 instead of going on to 128.
  for (double wait : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) EXPECT_NEAR(nextWait(), wait, 0.05);

  // One that loads, is shown and closed: the next failure waits 2 s again.
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 2.0f));
  // The successful load itself clears the count, before the ad is shown.
  EXPECT_EQ(adapter().interstitial.retryAttempt, 0);
  InterstitialDue();
  ASSERT_TRUE(facade().ShowInterstitialAd());
  ASSERT_TRUE(StepUntil([&] { return sdk().screen().isShowing() && sdk().screen().view()->closeAvailable; }, 7.0f));
  sdk().screen().PressClose();
  // The close starts this load, which gives nextWait() the load under way that it needs.
  ASSERT_GT(StepUntilLogged("Loading interstitial", 1.0f), 0.0);
  EXPECT_NEAR(nextWait(), 2.0, 0.05);
}

TEST_F(MaxAdControllerTest, OfflineEveryAskIsRefusedAndARefusedInterstitialCountsAsFailed) {
  Build();
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady() && RewardedReady(); }, 3.0f));
  sdk().SetNetworkReachable(false);
  log.Clear();

  InterstitialDue();
  // The facade judges by the loaded ad and the pacing and does not look at the network, so it says
  // yes here. The refusal comes afterwards, as the false callback below.
  ASSERT_TRUE(facade().ShowInterstitialAd()) << "one is loaded and due";
  StepSeconds(0.1f);
  EXPECT_FALSE(sdk().screen().isShowing());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "CALL BACK False"));
  EXPECT_EQ(MasterAdsController::countGame, 0) << "a refused interstitial restarts the interval";
  EXPECT_FALSE(MasterControl::IsShowingAds);

  AskReward();
  StepSeconds(0.1f);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "a loaded rewarded ad that cannot show is answered at once";
  EXPECT_FALSE(sdk().screen().isShowing());

  // Calls the adapter directly, past the manager. It gives up before writing its loading line, so
  // no load was started.
  adapter().LoadRewardedVideo();
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Loading rewarded ad"));
  EXPECT_GE(log.Count(LogLevel::Warning), 3);
  for (const std::string& line : log.texts(LogLevel::Warning)) EXPECT_EQ(line, "Error. Check internet connection!");
}

TEST_F(MaxAdControllerTest, ARewardEarnedOnTheSdkThreadIsPaidOnTheNextFrame) {
  Build();
  ASSERT_TRUE(StepUntil([&] { return RewardedReady(); }, 3.0f));
  // Any value above zero will do: it makes the reset to 0 after the reward visible.
  MasterAdsController::countGame = 3;
  AskReward();
  Step();
  ASSERT_TRUE(Showing(AdFormat::Rewarded));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Stops on the very frame the grant is seen, which leaves the answer still open for the check
  // below. One more Step() delivers it.
  ASSERT_TRUE(StepUntil([&] { return sdk().screen().view()->rewardGranted; }, 16.0f));
  EXPECT_TRUE(answers.empty()) << "the worker only left a flag";
  Step();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Showing(AdFormat::Rewarded)) << "paid while the ad is still on screen";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(MasterAdsController::countGame, 0);
  EXPECT_TRUE(manager().isReward);

  ASSERT_TRUE(StepUntil([&] { return !sdk().screen().isShowing(); }, 2.0f));
  StepSeconds(0.5f);
  // The close comes after the payment and must not answer a second time.
  EXPECT_EQ(answers, std::vector<bool>{true}) << "paid once";
  auto revenue = sdk().attribution().trackedRevenue();
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].eventToken, sdk().config().attributionTokens.rewarded);
  EXPECT_DOUBLE_EQ(revenue[0].amount, sdk().config().rewarded.revenue);
}

TEST_F(MaxAdControllerTest, NoRewardedAdWithinHalfASecondTellsThePlayerAndAnswersFalse) {
  AdsConfig config = AdsConfig::Load(AssetPaths::root(), dataDir(), AdsMode::Fill);
  // The network stays up but no rewarded load is ever filled. That leads to the half-second wait,
  // unlike the offline case, which is answered at once.
  config.rewarded.fillRate = 0.0;
  RestartSdk(config);
  Build();
  ASSERT_GT(StepUntilLogged("Loading rewarded ad", 1.0f), 0.0);
  AskReward();
  // The two steps bracket the limit: after 0.45 s there is no answer, after 0.55 s there is one.
  StepSeconds(0.45f);
  EXPECT_TRUE(answers.empty());
  StepSeconds(0.1f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  const auto& popups = MessagePool::Instance()->popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(popups[0]->gameObject().activeSelf());
  EXPECT_EQ(popups[0]->mainText->text(), MasterAdsController::NOT_AVAILABLE);
  StepSeconds(3.0f);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the failed load behind it answers nothing more";
}

}  // namespace
}  // namespace ink
