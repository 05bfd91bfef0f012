#pragma once

#include <string>

#include "game/session/GameMode.h"
#include "game/session/SupportLevel.h"

namespace ink {

// Where a level's object and its ink data are found, by asset number and mode.
struct LevelPaths {
  // "Level/Level 7" or "LevelMode/Halloween/Level/LevelHLW 7".
  static std::string Level(int assetNumber, GameMode mode);
  // "DrawData/Level 7" or "LevelMode/Halloween/DrawData/LevelHLW 7".
  static std::string DrawData(int assetNumber, GameMode mode);
  // Designers' ink data: "Easy/DrawData/3".
  static std::string DesignerDrawData(SupportLevel group, int level);
};

}  // namespace ink
