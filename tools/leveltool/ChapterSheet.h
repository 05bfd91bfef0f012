#pragma once

#include <filesystem>
#include <string>

#include "game/session/GameMode.h"

namespace ink {

// One picture of a chapter's ten levels for review at a glance: each level as the player first
// sees it, with its kept line drawn over it, five to a row in level order. A level that does not
// exist is a grey tile; one without a kept line shows the level alone.
class ChapterSheet {
 public:
  // False, with a message in `error`, when the picture cannot be written. `notes` gets a line for
  // each level shown without its line or not at all.
  static bool Write(GameMode mode, int chapter, const std::filesystem::path& file, std::string& notes,
                    std::string& error);
};

}  // namespace ink
