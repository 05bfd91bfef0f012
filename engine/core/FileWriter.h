#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ink {

// Writes whole files so that a failed write never passes for a good one: every write and the
// close are checked, and a regular file is written to a temporary beside it and renamed into
// place, so a full disk leaves the old file (or none) rather than a cut or empty one. A path that
// is a link, a device or a pipe (/dev/stdout, /dev/full) is written in place.
class FileWriter {
 public:
  // Replaces `file` with `bytes`. False, with a message naming the file and the cause in
  // `error`, when any part of it fails. Does not create folders.
  static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
};

}  // namespace ink
