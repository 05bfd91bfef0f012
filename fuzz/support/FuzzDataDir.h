#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "tests/support/TempDir.h"

namespace ink::fuzz {

// A temporary folder of the process's own, emptied for each input, where an input becomes the
// data file the game reads (a saved store, a configuration override). Removed with the process.
class FuzzDataDir {
 public:
  // The process's one folder, made once the log is quiet.
  static const FuzzDataDir& Shared();

  const std::filesystem::path& path() const { return dir_.path(); }
  // Empties the folder, then writes the bytes as `name` in it; the file's path.
  std::filesystem::path Write(std::string_view name, const uint8_t* data, size_t size) const;

 private:
  test::TempDir dir_;
};

}  // namespace ink::fuzz
