/*
 * Holds one root for the whole process, chosen on first use; SetRoot replaces it, affecting later
 * Resolve calls but not paths already returned.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>

namespace ink {

namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = [] {
    // A variable set to nothing counts as unset.
    if (const char* dir = std::getenv("INK_ASSETS_DIR"); dir && *dir) return std::filesystem::path(dir);
    return std::filesystem::path(INK_SOURCE_ASSETS_DIR);
  }();
  return root;
}

}  // namespace

const std::filesystem::path& AssetPaths::root() { return Root(); }

void AssetPaths::SetRoot(std::filesystem::path root) { Root() = std::move(root); }

std::filesystem::path AssetPaths::Resolve(std::string_view relative) { return Root() / relative; }

}  // namespace ink
