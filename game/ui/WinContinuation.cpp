/*
 * Decides what follows a win by trying the popups first and loading the next level only when none
 * of them takes over. Each check opens its own popup and reports through its return value whether
 * the flow may go on. The popup callbacks run later, so they look the controllers up again instead
 * of keeping pointers.
 */
#include "game/ui/WinContinuation.h"

#include "game/common/SoundManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/HalloweenModeLevelController.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void WinContinuation::Continue() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  bool allLevels = CheckUnlockAllLevel();
  // Asked even after the all-levels notice: both may open, the new chapter on top.
  bool newChapter = CheckUnlockNewChapterMode(game->gameMode);
  if (allLevels || newChapter) return;
  if (!CheckCanPlayNextLevelMode(game->gameMode)) return;
  // The win screen is popped before the next level loads; on the earlier returns it stays on the
  // stack under the popup.
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  game->NextLevel();
}

bool WinContinuation::CheckUnlockAllLevel() {
  GameManager* game = GameManager::Instance();
  auto* screens = UiController::Instance();
  if (!game || !screens) return false;
  GameMode mode = game->gameMode;
  // The reached level stands one past the last when all are won: with 100 levels it must be 101.
  // The shown-before test is asked only once that holds.
  if (SLSystem::GetLevelCurrentMode(mode) != GameConfig::TOTAL_LEVEL() + 1 || !SLSystem::IsShowUnlockAllLevel(mode)) {
    return false;
  }
  screens->PlayExtraParticle();
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->win_Handshake);
  screens->OpenUnlockAllLevel("Congratulations on completing all levels\nNew level will be updated soon", [mode] {
    GameManager* g = GameManager::Instance();
    auto* hub = UiController::Instance();
    if (!g || !hub) return;
    if (mode == GameMode::NORMAL) {
      hub->LeaveForChapters(GameMode::NORMAL);
    } else {
      // The mode is switched before the hub is asked to play, so the session already stands in
      // NORMAL when the level is loaded.
      g->gameMode = GameMode::NORMAL;
      hub->PlayReachedLevel(GameMode::NORMAL, true);
    }
  });
  return true;
}

bool WinContinuation::CheckUnlockNewChapterMode(GameMode gameMode) {
  auto* theme = ThemeHandleEventManager::Instance();
  if (gameMode != GameMode::NORMAL || !theme || theme->themeType != ThemeType::HALLOWEEN) return false;
  int chapter = 1;
  // Asks about the level just won, one below the reached one: reached level 21 asks about 20. The
  // chapter starts at 1, a value refused below, so a chapter left unset announces nothing.
  if (!HalloweenModeLevelController::CheckOpenNewChapter(SLSystem::GetLevelCurrentMode(GameMode::NORMAL) - 1, chapter)) {
    return false;
  }
  // Whole chapters only: 45 levels at 10 per chapter make 4, so chapter 5 is not announced.
  if (chapter > GameConfig::GetTotalLevel(GameMode::HALLOWEEN) / GameConfig::LevelPerChapter || chapter == 1) {
    return false;
  }
  auto* screens = UiController::Instance();
  if (!screens) return false;
  screens->OpenUnlockNewChapter(
      chapter,
      [] {
        GameManager* g = GameManager::Instance();
        auto* hub = UiController::Instance();
        if (!g || !hub) return;
        // The old game and its panels are cleared before the mode changes and the HALLOWEEN level
        // starts.
        g->ClearGame();
        if (auto* panels = UiPanelController::Instance()) panels->ClearPanel();
        g->gameMode = GameMode::HALLOWEEN;
        hub->PlayReachedLevel(GameMode::HALLOWEEN, false);
      },
      [] {
        // The popup has closed itself; this pops the win screen below it.
        if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
        if (GameManager* g = GameManager::Instance()) g->NextLevel();
      });
  return true;
}

bool WinContinuation::CheckCanPlayNextLevelMode(GameMode gameMode) {
  GameManager* game = GameManager::Instance();
  if (gameMode == GameMode::NORMAL || !game) return true;
  int max = HalloweenModeLevelController::GetMaxChapterCanOpenInModeHalloween();
  // Stops only on the exact last level of the open chapters: with 2 open and 10 levels each, level
  // 20 stops and level 19 goes on.
  if (game->pLevelCurrent != max * GameConfig::LevelPerChapter) return true;
  if (auto* messages = MessagePool::Instance()) {
    messages->RequestMessage("Keep play normal mode to unlock new Halloween chapter!!", [] {
      if (GameManager* g = GameManager::Instance()) g->gameMode = GameMode::NORMAL;
      if (auto* hub = UiController::Instance()) hub->PlayReachedLevel(GameMode::NORMAL, true);
    });
  }
  return false;
}

}  // namespace ink
