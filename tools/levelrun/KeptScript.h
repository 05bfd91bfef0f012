#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// The line kept as a level's solution: an autoplay script in tests/e2e/levels that waits for the
// level, drags the line in world units, waits for the win, takes a picture and quits. The game's
// executable plays it as it stands, and the tools and tests read its drag.
class KeptScript {
 public:
  struct Line {
    std::vector<Vector2> points;
    float unitsPerSecond = 12.0f;
  };

  // `points` as a script stores them, drawn at `unitsPerSecond` as near as the script's time
  // allows: a line played this way plays the same from the written script.
  static Line Canonical(const std::vector<Vector2>& points, float unitsPerSecond = 12.0f);
  // The folder of the kept scripts in the source tree.
  static std::filesystem::path Folder();
  // The script of a numbered level ("level_7.json", "halloween_2.json"), or of a level file (its
  // name in lower case, spaces as underscores).
  static std::filesystem::path For(const LevelRun::Target& target);
  // The script's first drag; empty, with a message in `error`, when it has none or is malformed.
  static std::optional<Line> Read(const std::filesystem::path& file, std::string& error);
  // Writes the script for `line`, replacing the file whole.
  static bool Write(const std::filesystem::path& file, const Line& line, std::string& error);
};

}  // namespace ink
