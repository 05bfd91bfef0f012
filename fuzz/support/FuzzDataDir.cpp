#include "fuzz/support/FuzzDataDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ink::fuzz {

FuzzDataDir::FuzzDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "inkguard-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for fuzz inputs");
  path_ = pattern;
}

FuzzDataDir::~FuzzDataDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path FuzzDataDir::Write(std::string_view name, const uint8_t* data, size_t size) const {
  // What the last input left (a store moved aside, a journal) would change how this one reads.
  for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
  std::filesystem::path file = path_ / name;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace ink::fuzz
