#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetPaths.h"
#include "tests/support/TempDir.h"

namespace ink::test {

// A data-file folder of the test's own, written file by file, that stands in for the shipped
// assets from Use() until the sandbox goes.
class AssetsSandbox {
 public:
  AssetsSandbox() = default;
  ~AssetsSandbox() {
    if (used_) AssetPaths::SetRoot(shipped_);
  }
  AssetsSandbox(const AssetsSandbox&) = delete;
  AssetsSandbox& operator=(const AssetsSandbox&) = delete;

  // Data files are read from this folder from now on.
  void Use() {
    if (!used_) shipped_ = AssetPaths::root();
    used_ = true;
    AssetPaths::SetRoot(dir_.path());
  }
  // Writes the resource (a path like "Level/Level 3", without ".json") with `text`.
  void Write(const std::string& resource, const std::string& text) const {
    auto file = dir_.path() / "resources" / (resource + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // A level file holding only a level root named "Level n".
  void WriteLevel(const std::string& resource, int n) const {
    Write(resource, R"({"name": "Level )" + std::to_string(n) + R"(", "components": [{"type": "LevelManager"}]})");
  }

  const std::filesystem::path& path() const { return dir_.path(); }
  // The shipped assets' folder, as it was before Use().
  const std::filesystem::path& shipped() const { return used_ ? shipped_ : AssetPaths::root(); }

 private:
  TempDir dir_;
  std::filesystem::path shipped_;
  bool used_ = false;
};

}  // namespace ink::test
