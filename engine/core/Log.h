#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace ink {

enum class LogLevel { Info, Warning, Error };

// The game's diagnostics: information, warnings and errors, written to the console and, once a
// data folder is known, to inkguard.log in it. Safe to call from any thread.
class Log {
 public:
  // A log file is rotated when a line would take it past kMaxFileBytes: inkguard.log becomes
  // inkguard.1.log, the older ones move up one, and the oldest of kKeptFiles is dropped.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static constexpr size_t kKeptFiles = 3;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);

  using Listener = std::function<void(LogLevel, std::string_view)>;
  // Calls the listener with every line written from now on; returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Also writes to this file (appending), rotating it at `maxBytes` and keeping `keptFiles` older
  // ones beside it; an empty path stops writing to a file.
  static void SetFile(const std::filesystem::path& file, size_t maxBytes = kMaxFileBytes,
                      size_t keptFiles = kKeptFiles);
  // Lines below this level are not written to the console (listeners still get them).
  static void SetConsoleLevel(LogLevel level);
};

}  // namespace ink
