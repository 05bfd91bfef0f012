#include "game/progress/HalloweenModeLevelController.h"

#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"

namespace ink {

int HalloweenModeLevelController::AllowedChapters(int reachedNormalLevel) {
  if (reachedNormalLevel <= LevelUnlockMode) return 0;
  return (reachedNormalLevel - LevelUnlockMode) / LevelsPerNewChapter + 1;
}

bool HalloweenModeLevelController::CheckOpenNewChapter(int pLevel, int& chapterUnlock) {
  int reached = SLSystem::GetLevelCurrentMode(GameMode::NORMAL);
  int allowed = AllowedChapters(reached);
  if (allowed == 0) {
    chapterUnlock = 0;
    return false;
  }
  if (pLevel % GameConfig::LevelPerChapter != 0) {
    chapterUnlock = allowed;
    return false;
  }
  // The chapter the player plays in now, from the HALLOWEEN level reached.
  int current = SLSystem::GetLevelCurrentMode(GameMode::HALLOWEEN) / GameConfig::LevelPerChapter + 1;
  if (current < allowed) {
    chapterUnlock = current + 1;
    return true;
  }
  chapterUnlock = allowed;
  return false;
}

int HalloweenModeLevelController::GetMaxChapterCanOpenInModeHalloween() {
  // Not through CheckOpenNewChapter: at a reached level ending in 0 it would answer the chapter
  // after the player's, which can be below what is open (and stop HALLOWEEN play too early).
  return AllowedChapters(SLSystem::GetLevelCurrentMode(GameMode::NORMAL));
}

}  // namespace ink
