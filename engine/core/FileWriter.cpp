#include "engine/core/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace ink {

namespace {

// Writes everything to `fd` and closes it; the errno of the first failure, or 0.
int WriteAndClose(int fd, std::string_view bytes) {
  int failure = 0;
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // A network or full file system may report the failure only at close.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// Opens a fresh temporary beside `file`; O_EXCL so an existing file or link is never reused.
int OpenTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = file;
    temp += fmt::format(".{}-{}.tmp", ::getpid(), counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool FileWriter::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  auto fail = [&](int cause) {
    error = fmt::format("cannot write {}: {}", file.string(), std::strerror(cause));
    return false;
  };
  // A link (such as /dev/stdout), a device or a pipe is written in place: renaming over it would
  // replace the link itself, or write to nowhere the caller can read.
  std::error_code ec;
  auto status = std::filesystem::symlink_status(file, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno);
    int failure = WriteAndClose(fd, bytes);
    return failure == 0 || fail(failure);
  }
  std::filesystem::path temp;
  int fd = OpenTemporary(file, temp);
  if (fd < 0) return fail(errno);
  int failure = WriteAndClose(fd, bytes);
  if (failure == 0 && ::rename(temp.c_str(), file.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temp.c_str());
    return fail(failure);
  }
  return true;
}

}  // namespace ink
