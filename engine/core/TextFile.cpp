#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace ink {

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string SizeText(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

std::string SystemError() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

std::optional<std::string> TextFile::Read(const std::filesystem::path& file, std::string& error,
                                          std::uintmax_t maxBytes) {
  // Opening without blocking, then asking the open descriptor what it is, leaves no gap in which
  // the path could be swapped for a FIFO between the check and the read.
  Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (d.fd < 0) {
    error = errno == ENOENT ? std::string("no such file") : SystemError();
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(d.fd, &info) != 0) {
    error = SystemError();
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "it is a folder, not a file";
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
    return std::nullopt;
  }
  auto tooLarge = [&] {
    error = fmt::format("it is larger than {}", SizeText(maxBytes));
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  // The size is only a hint (the file may grow, and /proc files report 0): the cap holds for what
  // is actually read.
  std::string text;
  text.resize(static_cast<size_t>(info.st_size) + 1);
  size_t used = 0;
  while (true) {
    if (used == text.size()) {
      if (used > maxBytes) return tooLarge();
      text.resize(std::min<std::uintmax_t>(maxBytes + 1, std::max<size_t>(used * 2, 4096)));
    }
    ssize_t n = ::read(d.fd, text.data() + used, text.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = SystemError();
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  if (used > maxBytes) return tooLarge();
  text.resize(used);
  return text;
}

}  // namespace ink
