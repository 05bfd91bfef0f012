#pragma once

#include <cstddef>
#include <string>

namespace ink {

// A progress bar on a terminal, rewritten in place on one line; nothing at all when the output is
// a file or a pipe, where only the finished rows belong.
class ProgressBar {
 public:
  ProgressBar();
  void Show(size_t done, size_t total, const std::string& what);
  // Wipes the bar, so that a row can be printed in its place.
  void Clear();

 private:
  bool terminal_;
};

}  // namespace ink
