/*
 * Finds assets under the folder in INK_ASSETS_DIR, or under the built-in INK_SOURCE_ASSETS_DIR
 * when that is unset or empty.
 */
#include "engine/render/AssetPaths.h"

#include <cstdlib>

namespace ink {

std::filesystem::path AssetPaths::root() {
  if (const char* dir = std::getenv("INK_ASSETS_DIR"); dir && *dir) return dir;
  return INK_SOURCE_ASSETS_DIR;
}

std::filesystem::path AssetPaths::Resolve(std::string_view relative) { return root() / relative; }

}  // namespace ink
