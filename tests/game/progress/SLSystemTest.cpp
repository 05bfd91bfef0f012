/*
 * Checks the saved progress from both sides: values go in through SLSystem and are read back as
 * raw PlayerPrefs keys, or the other way round. This pins the key names, on which existing saves
 * depend, along with the defaults that LoadData writes on a fresh install. Dates are stored as
 * text through DateText and measured against WallClock, which a test can fix.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DateText.h"
#include "game/progress/SLSystem.h"
#include "tests/support/PrefsSandbox.h"

namespace ink {
namespace {

// The prefs sandbox is a member, so it exists before SetUp calls LoadData and the defaults land in
// it. WallClock is set through static calls, so a fixed time would outlive its test if TearDown
// did not restore the system clock.
class SLSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { SLSystem::LoadData(); }
  void TearDown() override { WallClock::UseSystem(); }
  test::PrefsSandbox prefs;
};

TEST_F(SLSystemTest, AFreshInstallStartsAtLevelOneWithTheFirstSkinAndEverythingOn) {
  EXPECT_EQ(PlayerPrefs::GetInt("BRAMBLETON"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_CURRENT"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("SKIN CURRENT "), "skin_1");
  EXPECT_EQ(PlayerPrefs::GetInt("SKIN UNLOCK skin_1"), 1);
  for (const char* key : {"pLevelMode_1", "pLevelMode_2", "pLevelMode_3"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1);
  for (const char* key : {"SOUND", "MUSIC", "VIBRATION"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  EXPECT_TRUE(DateText::Parse(PlayerPrefs::GetString("FIRSTDAY")));
  EXPECT_TRUE(SLSystem::Sound() && SLSystem::Music() && SLSystem::Vibrate());
  EXPECT_EQ(SLSystem::GetDayFromFirstDay(), 0);
}

TEST_F(SLSystemTest, KeysCarryLevelModeAndSkinAsTheSavedFormatSays) {
  // NORMAL stars have no mode in their key, while HALLOWEEN puts its 1 before the level:
  // LEVEL_STAR_12 against LEVEL_STAR_1_12.
  SLSystem::SetStarInLevel(12, 2, GameMode::NORMAL);
  SLSystem::SetStarInLevel(12, 3, GameMode::HALLOWEEN);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_STAR_12"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_STAR_1_12"), 3);
  EXPECT_EQ(SLSystem::GetStarInLevel(13, GameMode::NORMAL), 0);
  EXPECT_FALSE(SLSystem::IsPassLevel(13, GameMode::NORMAL));
  EXPECT_TRUE(SLSystem::IsPassLevel(12, GameMode::HALLOWEEN));

  // With its key gone, a mode's level reads as 1, not 0.
  PlayerPrefs::DeleteKey("pLevelMode_1");
  EXPECT_EQ(SLSystem::GetLevelCurrentMode(GameMode::HALLOWEEN), 1);
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 7);
  EXPECT_EQ(PlayerPrefs::GetInt("pLevelMode_1"), 7);
  // NORMAL's level is kept under LEVEL, the value pLevel() reads, and not under a pLevelMode key.
  SLSystem::SetLevelCurrentMode(GameMode::NORMAL, 9);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 9);
  EXPECT_EQ(SLSystem::pLevel(), 9);

  SLSystem::SetHintLevel(5);
  EXPECT_TRUE(SLSystem::IsShowHintLevel(5)) << "one mark for both modes";
  EXPECT_TRUE(PlayerPrefs::HasKey("HINT_5"));

  SLSystem::SetWatchedAdsSkinCount("halloween_boo", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("SKIN WATCH COUNT SKIN halloween_boo"), 2);
  // Wearing a skin and owning it are saved apart, so choosing one does not unlock it.
  SLSystem::SetSkin("halloween_boo");
  EXPECT_TRUE(SLSystem::IsCurrentSkin("halloween_boo"));
  EXPECT_FALSE(SLSystem::IsUnlockSkin("halloween_boo"));
}

TEST_F(SLSystemTest, OnceOnlyQuestionsAnswerTrueTheFirstTime) {
  EXPECT_TRUE(SLSystem::IsFirstPlayLevel(4));
  EXPECT_FALSE(SLSystem::IsFirstPlayLevel(4));
  // Asking sets the mark, under a separate key for each mode, so NORMAL's answer does not use up
  // HALLOWEEN's.
  EXPECT_TRUE(SLSystem::IsShowUnlockAllLevel(GameMode::NORMAL));
  EXPECT_FALSE(SLSystem::IsShowUnlockAllLevel(GameMode::NORMAL));
  EXPECT_TRUE(SLSystem::IsShowUnlockAllLevel(GameMode::HALLOWEEN));
  EXPECT_TRUE(PlayerPrefs::HasKey("unlock_1.0.0"));
  EXPECT_TRUE(PlayerPrefs::HasKey("unlock_11.0.0"));
  // This one runs the other way: it stays false until SetRated and is true from then on.
  EXPECT_FALSE(SLSystem::IsShowRate());
  SLSystem::SetRated();
  EXPECT_TRUE(SLSystem::IsShowRate());
}

TEST_F(SLSystemTest, SettingsAndProgressSurviveARestart) {
  SLSystem::SetMusic(false);
  SLSystem::SetPCoin(75);
  SLSystem::OpenGame();
  prefs.Reopen();
  SLSystem::LoadData();
  EXPECT_FALSE(SLSystem::Music());
  EXPECT_TRUE(SLSystem::Sound());
  EXPECT_EQ(SLSystem::pCoin(), 75);
  // LoadData has run twice by now, yet the count is 1: only OpenGame adds to it.
  EXPECT_EQ(SLSystem::GetGameOpenCount(), 1);
}

TEST_F(SLSystemTest, DaysCountFromTheFirstDayAndAnUnreadableDateCountsAsNow) {
  auto first = *DateText::Parse(PlayerPrefs::GetString("FIRSTDAY"));
  // Three days and five hours later counts as 3, as only whole days are taken.
  WallClock::SetFixed(first + std::chrono::hours(24 * 3 + 5));
  EXPECT_EQ(SLSystem::GetDayFromFirstDay(), 3);
  // Day first and without seconds, this does not parse. The clock still stands three days on, so
  // the 0 below cannot come from the old date.
  PlayerPrefs::SetString("FIRSTDAY", "23/12/2026 10:00");
  LogCapture log;
  EXPECT_EQ(SLSystem::GetDayFromFirstDay(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "FIRSTDAY"));
}

TEST(DateTextTest, WritesLocalTimeAndReadsItBack) {
  // A whole number of seconds, since the text carries no fraction and the round trip must give
  // back an equal time. The text itself depends on the time zone, so only its length and
  // separators are checked.
  auto t = std::chrono::system_clock::from_time_t(1798000000);
  std::string text = DateText::Format(t);
  EXPECT_EQ(text.size(), 19u);
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[10], ' ');
  EXPECT_EQ(DateText::Parse(text), t);
  // The whole text must match: empty, month 13, missing seconds and trailing words are each
  // refused.
  for (const char* bad : {"", "2026-13-01 00:00:00", "2026-12-23 10:00", "2026-12-23 10:00:00 extra"}) {
    EXPECT_FALSE(DateText::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace ink
