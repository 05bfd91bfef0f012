/*
 * Answers questions about level counts, opening hints and collected stars, using the current
 * session and the saved progress.
 */
#include "game/session/GameConfig.h"

#include <algorithm>

#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"

namespace ink {

int GameConfig::TOTAL_LEVEL() {
  GameManager* game = GameManager::Instance();
  // Before a GameManager exists, the NORMAL count is used.
  return GetTotalLevel(game ? game->gameMode : GameMode::NORMAL);
}

bool GameConfig::IsShowHintOnStartGame(int pLevel, GameMode mode) {
  if (mode == GameMode::NORMAL) {
    return std::find(levelShowHintNormalMode.begin(), levelShowHintNormalMode.end(), pLevel) !=
           levelShowHintNormalMode.end();
  }
  // Every mode other than NORMAL is looked up in the Halloween list.
  return std::find(levelShowHintHalloweenMode.begin(), levelShowHintHalloweenMode.end(), pLevel) !=
         levelShowHintHalloweenMode.end();
}

int GameConfig::GetTotalStars(GameMode mode) {
  int total = 0;
  for (int level = 1; level <= TOTAL_LEVEL(); ++level) total += SLSystem::GetStarInLevel(level, mode);
  return total;
}

}  // namespace ink
