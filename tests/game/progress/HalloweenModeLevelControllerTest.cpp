/*
 * Sets NORMAL and HALLOWEEN progress in sandboxed prefs, row by row, and checks which HALLOWEEN
 * chapter is reported, whether it counts as newly opened and how many chapters NORMAL progress
 * allows.
 */
#include <gtest/gtest.h>

#include "game/progress/HalloweenModeLevelController.h"
#include "game/progress/SLSystem.h"
#include "tests/support/PrefsSandbox.h"

namespace ink {
namespace {

TEST(HalloweenChaptersTest, NormalProgressOpensAChapterEveryTwentyLevelsPastThirty) {
  test::PrefsSandbox prefs;
  SLSystem::LoadData();
  struct Case {
    int reachedNormal, reachedHalloween, pLevel;
    bool opened;
    int chapter, maxChapter;
  };
  // Rows two and five from the 51s differ only in HALLOWEEN level: at 8 chapter 2 counts as newly
  // opened, at 15 it does not.
  for (Case c : {Case{30, 1, 29, false, 0, 0}, Case{31, 1, 30, false, 1, 1}, Case{51, 8, 50, true, 2, 2},
                 Case{55, 8, 54, false, 2, 2}, Case{51, 15, 50, false, 2, 2}, Case{110, 1, 109, false, 5, 5},
                 Case{70, 5, 70, true, 2, 3}}) {
    SCOPED_TRACE(c.reachedNormal * 1000 + c.pLevel);
    SLSystem::SetPLevel(c.reachedNormal);
    SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, c.reachedHalloween);
    // No row expects -1, so a call that leaves the chapter unset fails even where nothing opens.
    int chapter = -1;
    EXPECT_EQ(HalloweenModeLevelController::CheckOpenNewChapter(c.pLevel, chapter), c.opened);
    EXPECT_EQ(chapter, c.chapter);
    EXPECT_EQ(HalloweenModeLevelController::GetMaxChapterCanOpenInModeHalloween(), c.maxChapter)
        << "every chapter NORMAL progress opened, whatever the HALLOWEEN level";
  }
}

}  // namespace
}  // namespace ink
