/*
 * Runs the ad manager behind its facade on simulated frames and checks when interstitials and
 * app-open ads may appear. An ask goes to the facade, which answers at once from the level, the
 * games started and the stored interval; the ad itself comes up on a later frame. Tests that need
 * another SDK configuration or launch count set it before Build(), because the first frame starts
 * the loads. Time passes in two ways: by stepping frames, or by moving the stored start or the
 * wall clock.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"
#include "game/session/LoadingScene.h"
#include "tests/game/services/AdsFixture.h"

namespace ink {
namespace {

class MasterAdsControllerTest : public test::AdsFixture {
 protected:
  // A player at `level` who has started `games` levels, `seconds` into the interval.
  void Player(int level, int games, int seconds) {
    SLSystem::SetPLevel(level);
    MasterAdsController::countGame = games;
    // Moves the start of the interval back instead of the clock forward, so no frames have to run
    // and the loaded ad does not age.
    DateText::WriteKey(AdRules::TIME_TO_SHOW_KEY, WallClock::Now() - std::chrono::seconds(seconds));
  }

  struct Case {
    int level, games, seconds;
    bool allowed;
  };
  // Asks the facade for each case; a granted ask is withdrawn before the next.
  void ExpectPacing(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      Player(c.level, c.games, c.seconds);
      EXPECT_EQ(facade().ShowInterstitialAd(), c.allowed)
          << "level " << c.level << ", " << c.games << " games, " << c.seconds << " s";
      // A granted ask only raises this flag, and the ad would open on the next frame. Clearing it
      // keeps the cases independent of one another.
      manager().showInterstitial = false;
    }
  }
};

TEST_F(MasterAdsControllerTest, InterstitialsFollowTheLevelBandTheGamesStartedAndTheTimeWaited) {
  Build();
  // Pacing alone does not grant an ask: with no ad loaded the answer would be false for a player
  // who is due.
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 3.0f));
  ExpectPacing({
      {3, 9, 9999, false},  // below level 4 the facade never asks
      {5, 1, 119, false},   // band 0: 2 games or 120 s
      {5, 2, 0, true},
      {5, 0, 120, true},
      {20, 1, 54, false},   // band 1: 55 s
      {20, 1, 55, true},
      {70, 1, 44, false},   // band 3 from level 60: 45 s
      {70, 2, 0, true},
  });
  facade().turnOffAdsForTest = true;
  // Level 70 with 9 games and 9999 s passes every pacing rule, so the refusal can come from the
  // switch alone.
  ExpectPacing({{70, 9, 9999, false}});
}

TEST_F(MasterAdsControllerTest, RemotePacingTakesOverOnceFetched) {
  std::ofstream(dataDir() / "remote_config.json") << R"({"AdSetting_level": "2,10,20,30",
      "AdSetting_play": "3,3,3,3", "AdSetting_time_normal": "200,100,100,100", "openAd": 0})";
  RestartSdk(AdsConfig::Load(AssetPaths::root(), dataDir(), AdsMode::Fill));
  Build();
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 3.0f));  // the fetch lands first
  // Band 0 now asks for 3 games or 200 s, so 2 games and 150 s fall short on both counts. Level 12
  // would still be in band 0 under the defaults and wait 120 s; the remote lists put it in band 1,
  // where 101 s is enough.
  ExpectPacing({
      {5, 2, 150, false},
      {5, 3, 0, true},
      {5, 0, 200, true},
      {12, 0, 101, true},  // band 1 starts at level 10 now
  });
  EXPECT_FALSE(facade().canShowOpenAd) << "\"openAd\": 0 forbids app-open ads";
}

TEST_F(MasterAdsControllerTest, AnInterstitialAskedWithNoneLoadedAnswersFalseAndStartsALoad) {
  AdsConfig offline = AdsConfig::Load(AssetPaths::root(), dataDir(), AdsMode::Fill);
  offline.reachable = false;  // the start-up loads are refused
  RestartSdk(offline);
  Build();
  StepSeconds(1.0f);
  ASSERT_TRUE(log.Contains(LogLevel::Warning, "Error. Check internet connection!"));
  sdk().SetNetworkReachable(true);
  Player(5, 2, 0);
  // Drops the lines from start-up, so the loading line found below must come from the ask.
  log.Clear();
  EXPECT_FALSE(facade().ShowInterstitialAd()) << "nothing was shown";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading interstitial"));
  EXPECT_TRUE(StepUntil([&] { return InterstitialReady(); }, 2.0f));
  Step(2);
  EXPECT_FALSE(sdk().screen().isShowing()) << "the ask was answered before the ad loaded";
  // The unanswered ask used nothing up: the two games still count, and band 0 needs no more than
  // two.
  EXPECT_TRUE(facade().ShowInterstitialAd()) << "still due, it shows once loaded";
  Step();
  EXPECT_TRUE(Showing(AdFormat::Interstitial));
}

TEST_F(MasterAdsControllerTest, AShownInterstitialFreezesPlayAndItsCloseStartsANewInterval) {
  Build();
  ASSERT_TRUE(StepUntil([&] { return InterstitialReady(); }, 3.0f));
  Player(5, 2, 0);
  ASSERT_TRUE(facade().ShowInterstitialAd());
  // The stored start is removed as soon as the ask is granted, before the ad is on screen. The
  // close writes a new one, checked further down.
  EXPECT_FALSE(PlayerPrefs::HasKey(AdRules::TIME_TO_SHOW_KEY));
  Step();
  EXPECT_TRUE(Showing(AdFormat::Interstitial));
  EXPECT_TRUE(MasterControl::IsShowingAds);
  // The freeze is looked for one frame after the ad has appeared, not on the same frame.
  Step();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  ASSERT_TRUE(StepUntil([&] { return sdk().screen().view()->closeAvailable; }, 6.0f));
  sdk().screen().PressClose();
  StepSeconds(0.1f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(MasterAdsController::countGame, 0);
  EXPECT_TRUE(PlayerPrefs::HasKey(AdRules::TIME_TO_SHOW_KEY));
  // A fresh AdRules will do, since the interval is read from PlayerPrefs and not from the
  // manager's own copy.
  EXPECT_LT(AdRules().SecondsSinceInterval(), 1.0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "CALL BACK True"));
  EXPECT_EQ(EventCount("Ads_Inter"), 1);
  EXPECT_TRUE(StepUntil([&] { return InterstitialReady(); }, 2.0f)) << "the next one loads";
}

TEST_F(MasterAdsControllerTest, TheFirstLaunchNeverShowsAnAppOpenAd) {
  Build();
  StepSeconds(5.0f);
  EXPECT_EQ(SLSystem::GetGameOpenCount(), 1);
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Call show open ad!"));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Call request show open ad"));
}

TEST_F(MasterAdsControllerTest, ALaterLaunchShowsTheAppOpenAdOnceLoadingHasFinished) {
  // The first launch ends with a count of 1, so storing 1 beforehand makes this start the second
  // launch.
  PlayerPrefs::SetInt(SLSystem::GAME_OPEN_COUNT, 1);
  LoadingScene::isLoadingCompleted = false;
  Build();
  StepSeconds(4.0f);
  EXPECT_FALSE(sdk().screen().isShowing()) << "held back while the loading screen shows";
  LoadingScene::isLoadingCompleted = true;
  Step(3);
  EXPECT_TRUE(Showing(AdFormat::AppOpen));
  EXPECT_EQ(EventCount("OpenAd_Start"), 1);
}

TEST_F(MasterAdsControllerTest, OnReturnAStaleAppOpenAdIsReplacedAndTheGamesOwnAdsNeverTriggerOne) {
  PlayerPrefs::SetInt(SLSystem::GAME_OPEN_COUNT, 1);
  Build();
  ASSERT_TRUE(StepUntil([&] { return Showing(AdFormat::AppOpen); }, 3.0f));
  ASSERT_TRUE(StepUntil([&] { return sdk().screen().view()->closeAvailable; }, 6.0f));
  sdk().screen().PressClose();
  // Only a line written after this point counts, so the load of the ad just closed cannot satisfy
  // the wait.
  ASSERT_GT(StepUntilLogged("Open ad loaded!", 2.0f), 0.0) << "a new one loads after the close";

  // Back from one of the game's own full-screen ads: no app-open ad, and the mark is cleared.
  MasterControl::IsShowingAds = true;
  Application::SetPaused(true);
  Application::SetPaused(false);
  // The log has not been cleared since Build(), so this also shows that the ad at launch did not
  // write this line; it belongs to the return path.
  EXPECT_FALSE(log.Contains(LogLevel::Info, "ShowOpenAd Here"));
  EXPECT_FALSE(MasterControl::IsShowingAds);

  // Back after more than four hours: the ad held is too old to show, and another is loaded.
  WallClock::UseSimulated(WallClock::Now() + std::chrono::hours(4) + std::chrono::minutes(1));
  // The clock jumped without running frames, so the ad loaded moments ago is now about 241 minutes
  // old, past the four-hour limit.
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ShowOpenAd Here"));
  EXPECT_GT(StepUntilLogged("Open Ad has not loaded", 1.0f), 0.0);
  EXPECT_GT(StepUntilLogged("Open ad loaded!", 2.0f), 0.0);
  // The replacement is kept for later: loading it does not put it on screen by itself.
  StepSeconds(3.0f);
  EXPECT_FALSE(sdk().screen().isShowing());
}

}  // namespace
}  // namespace ink
