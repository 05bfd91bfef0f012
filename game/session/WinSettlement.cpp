/*
 * Prices a win by the coins of its stars, less what the saved stars already paid.
 */
#include "game/session/WinSettlement.h"

#include "game/session/GameConfig.h"

namespace ink {

WinSettlement WinSettlement::For(int stars, int savedStars) {
  if (savedStars == 0) return {GameConfig::GetCoinEndGame(stars)};
  if ((savedStars == 1 || savedStars == 2) && savedStars < stars) {
    // Saved 1 and now 3 pays the coins of 3 stars minus those of 1.
    return {GameConfig::GetCoinEndGame(stars) - GameConfig::GetCoinEndGame(savedStars)};
  }
  return {0};
}

}  // namespace ink
