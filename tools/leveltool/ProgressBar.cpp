/*
 * Rewrites a single terminal line: the carriage return goes back to its start, and the escape code
 * erases what a longer earlier text left behind.
 */
#include "tools/leveltool/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace ink {

namespace {
constexpr size_t kWidth = 30;
}

ProgressBar::ProgressBar() : terminal_(::isatty(STDOUT_FILENO) == 1) {}

void ProgressBar::Show(size_t done, size_t total, const std::string& what) {
  if (!terminal_ || total == 0) return;
  // The clamp keeps the count of dots from wrapping below zero when `done` passes `total`. 7 of 20
  // fills 10 of the 30 cells.
  size_t filled = std::min(done, total) * kWidth / total;
  std::printf("\r[%s%s] %zu/%zu %s\033[K", std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
              done, total, what.c_str());
  // Without a newline the text could sit in the buffer, so it is pushed out at once.
  std::fflush(stdout);
}

void ProgressBar::Clear() {
  if (terminal_) std::printf("\r\033[K");
}

}  // namespace ink
