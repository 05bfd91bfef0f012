/*
 * Builds the asset paths of levels and their ink data as plain strings, without checking that an
 * asset exists. Every mode other than NORMAL shares the Halloween folders, so a further mode would
 * land there too.
 */
#include "game/session/LevelPaths.h"

#include <fmt/format.h>

namespace ink {

std::string LevelPaths::Level(int assetNumber, GameMode mode) {
  return mode == GameMode::NORMAL ? fmt::format("Level/Level {}", assetNumber)
                                  : fmt::format("LevelMode/Halloween/Level/LevelHLW {}", assetNumber);
}

std::string LevelPaths::DrawData(int assetNumber, GameMode mode) {
  return mode == GameMode::NORMAL ? fmt::format("DrawData/Level {}", assetNumber)
                                  : fmt::format("LevelMode/Halloween/DrawData/LevelHLW {}", assetNumber);
}

// The group's name is the top folder and the mode plays no part: Hard and 12 give
// "Hard/DrawData/12".
std::string LevelPaths::DesignerDrawData(SupportLevel group, int level) {
  return fmt::format("{}/DrawData/{}", NameOf(group), level);
}

}  // namespace ink
