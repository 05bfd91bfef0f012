#include "engine/assets/Resources.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"

namespace ink {

std::filesystem::path Resources::FileOf(std::string_view resourcePath) {
  std::filesystem::path relative(resourcePath);
  if (resourcePath.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative) {
    if (part == "..") return {};
  }
  std::filesystem::path file = AssetPaths::Resolve("resources") / relative;
  file += ".json";
  return file;
}

bool Resources::Exists(std::string_view resourcePath) {
  std::filesystem::path file = FileOf(resourcePath);
  std::error_code ec;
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
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error = file.string() + " is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

}  // namespace ink
