/*
 * Checks the pacing rules for interstitials by themselves, with no scene, ad manager or SDK. The
 * fixture loads the save data, pins the wall clock and stores that same moment as the start of the
 * interval, so the seconds waited are exactly what a test passes to After(). A player's level
 * picks a band, and the band picks how many levels or seconds must pass before an ad is allowed.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"
#include "game/services/AdRules.h"
#include "tests/support/PrefsSandbox.h"

namespace ink {
namespace {

class AdRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SLSystem::LoadData();
    now_ = std::chrono::system_clock::from_time_t(1798000000);
    WallClock::SetFixed(now_);
    DateText::WriteKey(AdRules::TIME_TO_SHOW_KEY, now_);
  }
  void TearDown() override { WallClock::UseSystem(); }
  // Counts from the moment stored in SetUp, not from the previous call: After(60) followed by
  // After(120) leaves 120 s waited, not 180.
  void After(int seconds) { WallClock::SetFixed(now_ + std::chrono::seconds(seconds)); }

  test::PrefsSandbox prefs;
  WallClock::TimePoint now_;
  AdRules rules;
};

TEST_F(AdRulesTest, BelowTheFirstThresholdNoInterstitialEverShows) {
  rules.LoadRule();
  SLSystem::SetPLevel(1);
  After(100000);
  EXPECT_FALSE(rules.IsAllowShowInter(99, false));
}

TEST_F(AdRulesTest, BandZeroAllowsAfterTwoLevelsOrTwoMinutesWhicheverComesFirst) {
  rules.LoadRule();
  SLSystem::SetPLevel(5);
  After(60);
  EXPECT_FALSE(rules.IsAllowShowInter(1, false));
  EXPECT_TRUE(rules.IsAllowShowInter(2, false));
  After(120);
  EXPECT_TRUE(rules.IsAllowShowInter(0, false));
  EXPECT_FALSE(rules.IsAllowShowInter(0, true)) << "after a rewarded ad the wait grows by 15 s";
  After(135);
  EXPECT_TRUE(rules.IsAllowShowInter(0, true));
}

TEST_F(AdRulesTest, BandsFollowTheLevelThresholds) {
  rules.LoadRule();
  struct Case {
    int level, band;
  };
  // Both sides of the default thresholds 2, 15, 35 and 60 are tried: 14 is still band 0 and 15
  // already band 1, so a level equal to a threshold belongs to the higher band. Below the first
  // one the band is -1.
  for (Case c : {Case{1, -1}, {2, 0}, {14, 0}, {15, 1}, {34, 1}, {35, 2}, {59, 2}, {60, 3}, {300, 3}}) {
    EXPECT_EQ(rules.BandOf(c.level), c.band) << c.level;
  }
}

TEST_F(AdRulesTest, RemoteListsReplaceTheDefaultsAndBadOnesAreIgnored) {
  PlayerPrefs::SetString(AdRules::LEVEL_KEY, "3,10,20,30");
  PlayerPrefs::SetString(AdRules::PLAY_KEY, "4,4");
  PlayerPrefs::SetString(AdRules::TIME_KEY, "90,x,50,48,45");
  LogCapture log;
  rules.LoadRule();
  EXPECT_EQ(rules.levels(), (AdRules::Bands{3, 10, 20, 30}));
  EXPECT_EQ(rules.plays(), (AdRules::Bands{2, 2, 2, 2}));
  // One bad entry refuses the whole list: the readable 90 in front of the x is not taken over
  // either.
  EXPECT_EQ(rules.times(), (AdRules::Bands{120, 55, 50, 48}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ADADAD:3,10,20,30"));
}

TEST_F(AdRulesTest, AMissingIntervalCountsFrom1990AndAnUnreadableOneFromNow) {
  rules.LoadRule();
  SLSystem::SetPLevel(5);
  PlayerPrefs::DeleteKey(AdRules::TIME_TO_SHOW_KEY);
  // The pinned clock reads December 2026, about 37 years after 1990, so a floor of 30 years leaves
  // ample room.
  EXPECT_GT(rules.SecondsSinceInterval(), 30.0 * 365 * 24 * 3600);
  PlayerPrefs::SetString(AdRules::TIME_TO_SHOW_KEY, "12/23/2026 10:00 AM");
  EXPECT_NEAR(rules.SecondsSinceInterval(), 0.0, 1.0);
}

}  // namespace
}  // namespace ink
