/*
 * Turns resource paths into files under the resources folder and parses them as JSON. LoadJson
 * goes through FileOf, which checks the path, and then LoadJsonFile, which takes any file and
 * reports reading and parsing failures as text for the caller to show.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/TextFile.h"

namespace ink {

std::filesystem::path Resources::FileOf(std::string_view resourcePath) {
  std::filesystem::path relative(resourcePath);
  if (resourcePath.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative) {
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    if (part == "..") return {};
  }
  std::filesystem::path file = AssetPaths::Resolve("resources") / relative;
  // Appended, not swapped in as an extension: "v1.2" becomes "v1.2.json", where replace_extension
  // would give "v1.json".
  file += ".json";
  return file;
}

bool Resources::Exists(std::string_view resourcePath) {
  std::filesystem::path file = FileOf(resourcePath);
  std::error_code ec;
  // The error_code overload makes a failed file query count as absent rather than throw.
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view resourcePath, std::string& error) {
  std::filesystem::path file = FileOf(resourcePath);
  if (file.empty()) {
    error = fmt::format("'{}' is not a resource path", resourcePath);
    return std::nullopt;
  }
  return LoadJsonFile(file, error);
}

std::optional<nlohmann::json> Resources::LoadJsonFile(const std::filesystem::path& file, std::string& error) {
  std::string why;
  auto text = TextFile::Read(file, why);
  if (!text) {
    error = fmt::format("cannot read {}: {}", file.string(), why);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    // The library writes "[json.exception.parse_error.101] parse error at line 3, column 14: ...";
    // a designer needs the place and the reason.
    std::string_view what = e.what();
    size_t place = what.find(" at line ");
    size_t tag = what.find("] ");
    if (place != std::string_view::npos) {
      what.remove_prefix(place + 4);
    } else if (tag != std::string_view::npos) {
      what.remove_prefix(tag + 2);
    }
    error = fmt::format("{} is not valid JSON: {}", file.string(), what);
    return std::nullopt;
  }
}

}  // namespace ink
