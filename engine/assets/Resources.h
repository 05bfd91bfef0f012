#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace ink {

// Game data by resource path: "Level/Level 7" is the file "<assets>/resources/Level/Level 7.json",
// the assets folder being AssetPaths::root().
// Paths are the game's own names, never a player's input; still, a path that tries to leave the
// resources folder (absolute, or with "..") is refused.
class Resources {
 public:
  // The file behind a resource path, or empty when the path is not acceptable.
  static std::filesystem::path FileOf(std::string_view resourcePath);
  static bool Exists(std::string_view resourcePath);
  // Parses the resource's JSON; empty (with the reason in `error`) when it is missing or malformed.
  static std::optional<nlohmann::json> LoadJson(std::string_view resourcePath, std::string& error);
  // Parses any JSON file on disk (designers' level files, configuration).
  static std::optional<nlohmann::json> LoadJsonFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace ink
