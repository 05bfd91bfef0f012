#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ink {

// Reads a whole text file named by a path: a level, a template, a script, a configuration file.
// Paths may come from a designer or a player, so only a regular file is read (a folder, a FIFO
// or a device is refused without blocking on it), never more than a cap, and nothing throws.
class TextFile {
 public:
  // The cap unless a caller asks for another, bytes; the game's largest data file is under 100 KB.
  static constexpr std::uintmax_t kMaxBytes = 4u << 20;

  // The file's text; nullopt with the reason in `error` (without the path, which callers name in
  // their own words): "no such file", "it is a folder", "it is larger than 4 MiB", ...
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                         std::uintmax_t maxBytes = kMaxBytes);
};

}  // namespace ink
