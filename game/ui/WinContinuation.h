#pragma once

#include "game/session/GameMode.h"

namespace ink {

// What follows a claim on the win screen: the next level, unless a popup takes over (all levels
// of the mode done, a new HALLOWEEN chapter open, or the end of the open HALLOWEEN chapters);
// the popups' buttons then carry on. The win screen stays under a popup with its buttons off.
class WinContinuation {
 public:
  // Opens the popups that are due, else pops the win screen and loads the next level.
  static void Continue();
  // The all-levels notice, once per mode and version, when the last level of the mode was won.
  static bool CheckUnlockAllLevel();
  // The new-chapter notice after a NORMAL win under the HALLOWEEN theme.
  static bool CheckUnlockNewChapterMode(GameMode gameMode);
  // False, with a message that leads back to NORMAL, at the end of the open HALLOWEEN chapters.
  static bool CheckCanPlayNextLevelMode(GameMode gameMode);
};

}  // namespace ink
