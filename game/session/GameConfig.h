#pragma once

#include <array>

#include "game/session/GameMode.h"

namespace ink {

// The game's fixed rules.
struct GameConfig {
  static constexpr int COIN_STARTGAME = 0;  // coins on the very first run
  static constexpr int COIN_ENDGAME_3 = 30;
  static constexpr int COIN_ENDGAME_2 = 15;
  static constexpr int COIN_ENDGAME_1 = 5;
  static constexpr float MIN_MASS_LINE = 4.0f;     // mass of a line shorter than THRESHOLD_LENGTH
  static constexpr float MAX_MASS_LINE = 15.0f;    // named with the others; lines are not capped
  static constexpr float THRESHOLD_LENGTH = 5.0f;   // world units of line from which the mass grows
  static constexpr float WEIGHT_BY_UNIT = 0.5f;    // mass per unit of length beyond THRESHOLD_LENGTH
  static constexpr int LevelPerChapter = 10;
  static constexpr int LEVELS_NORMAL = 300;
  static constexpr int LEVELS_HALLOWEEN = 50;
  static constexpr std::array<int, 3> levelShowHintNormalMode = {1, 5, 8};
  static constexpr std::array<int, 1> levelShowHintHalloweenMode = {0};  // 0 is no level: none opens with it

  // Levels of the mode being played now (that of the GameManager): 50 in HALLOWEEN, else 300.
  static int TOTAL_LEVEL();
  // 300 for NORMAL, 50 for any other mode.
  static constexpr int GetTotalLevel(GameMode mode) {
    return mode == GameMode::NORMAL ? LEVELS_NORMAL : LEVELS_HALLOWEEN;
  }
  static bool IsShowHintOnStartGame(int pLevel, GameMode mode);
  // 5 for one star, 15 for two, 30 for anything else (three, and also zero).
  static constexpr int GetCoinEndGame(int star) {
    return star == 1 ? COIN_ENDGAME_1 : (star == 2 ? COIN_ENDGAME_2 : COIN_ENDGAME_3);
  }
  // Stars saved for levels 1 to TOTAL_LEVEL() of `mode` (the bound is the mode being played).
  static int GetTotalStars(GameMode mode);
  // Mass of a drawn line of `length` world units.
  static constexpr float LineMass(float length) {
    return length < THRESHOLD_LENGTH ? MIN_MASS_LINE : MIN_MASS_LINE + (length - THRESHOLD_LENGTH) * WEIGHT_BY_UNIT;
  }
};

}  // namespace ink
