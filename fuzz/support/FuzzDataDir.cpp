#include "fuzz/support/FuzzDataDir.h"

#include <fstream>

#include "fuzz/support/QuietLog.h"

namespace ink::fuzz {

const FuzzDataDir& FuzzDataDir::Shared() {
  static const FuzzDataDir dir = [] {
    QuietLog();
    return FuzzDataDir();
  }();
  return dir;
}

std::filesystem::path FuzzDataDir::Write(std::string_view name, const uint8_t* data, size_t size) const {
  // What the last input left (a store moved aside, a journal) would change how this one reads.
  for (const auto& entry : std::filesystem::directory_iterator(path())) std::filesystem::remove_all(entry.path());
  std::filesystem::path file = path() / name;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace ink::fuzz
