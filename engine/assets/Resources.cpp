#include "engine/assets/Resources.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace ink {

namespace {

std::filesystem::path& Dir() {
  static std::filesystem::path dir = [] {
    if (const char* env = std::getenv("INK_ASSETS_DIR"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(INK_DEFAULT_ASSETS_DIR);
  }();
  return dir;
}

}  // namespace

const std::filesystem::path& Resources::assetsDir() { return Dir(); }

void Resources::SetAssetsDir(std::filesystem::path dir) { Dir() = std::move(dir); }

std::filesystem::path Resources::FileOf(std::string_view resourcePath) {
  std::filesystem::path relative(resourcePath);
  if (resourcePath.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative) {
    if (part == "..") return {};
  }
  std::filesystem::path file = Dir() / "resources" / relative;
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
    error = "'" + std::string(resourcePath) + "' is not a resource path";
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
