#pragma once

namespace ink {

// How far NORMAL progress opens the HALLOWEEN mode: the mode opens once NORMAL level 30 is won,
// and each further 20 NORMAL levels open one more HALLOWEEN chapter. HALLOWEEN progress itself
// opens nothing. Pure rules over the saved progress, so every screen can ask without a scene
// object.
class HalloweenModeLevelController {
 public:
  // The NORMAL level whose win opens the HALLOWEEN mode.
  static constexpr int LevelUnlockMode = 30;
  // NORMAL levels won per further HALLOWEEN chapter.
  static constexpr int LevelsPerNewChapter = 20;

  // HALLOWEEN chapters that a reached NORMAL level allows: 0 up to 30, then one more every 20.
  static int AllowedChapters(int reachedNormalLevel);
  // Whether winning NORMAL level `pLevel` (the one just won) opened a HALLOWEEN chapter beyond
  // the player's current one. `chapterUnlock` gets that chapter when it did, else the chapters
  // NORMAL progress allows (0 while the mode is closed).
  static bool CheckOpenNewChapter(int pLevel, int& chapterUnlock);
  // The HALLOWEEN chapters NORMAL progress has opened so far: AllowedChapters of the reached
  // NORMAL level.
  static int GetMaxChapterCanOpenInModeHalloween();
};

}  // namespace ink
