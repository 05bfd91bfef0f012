#pragma once

#include <filesystem>
#include <string_view>

namespace ink {

// Where the game's data files (sprites, fonts, demo scripts, ...) are read from: the folder named
// by the INK_ASSETS_DIR environment variable when it is set, else the source tree's assets/
// folder, which the build records. Build-tree runs and tests thus read the same files.
class AssetPaths {
 public:
  static const std::filesystem::path& root();
  // Reads data from another folder from now on (tests).
  static void SetRoot(std::filesystem::path root);
  // A path under the root, such as Resolve("sprites/coin.json").
  static std::filesystem::path Resolve(std::string_view relative);
};

}  // namespace ink
