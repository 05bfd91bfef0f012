/*
 * Sends each line to the console logger, then to the file logger if one is set, then to the
 * listeners in order of id. One mutex guards all of this state, so lines from different threads
 * reach the targets in the same order.
 */
#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace ink {

namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  std::map<int, Log::Listener> listeners;
  int nextListener = 1;
};

LogState& State() {
  static LogState* state = [] {
    auto* s = new LogState();  // lives for the whole run: logging may happen during static teardown
    s->console = spdlog::stderr_color_mt("inkguard");
    s->console->set_pattern("%^[%l]%$ %v");
    return s;
  }();
  return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The line is passed as an argument, so braces in it are not read as format fields.
  s.console->log(ToSpd(level), "{}", line);
  if (s.file) s.file->log(ToSpd(level), "{}", line);
  // Listeners run with the mutex held, and it is not recursive: a listener must not log, nor add
  // or remove listeners.
  for (auto& [id, listener] : s.listeners) listener(level, line);
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextListener++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

// Takes the mutex Write holds, so after this returns the listener is neither running nor called
// again.
void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void Log::SetFile(const std::filesystem::path& file, size_t maxBytes, size_t keptFiles) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Closes the old file first, and leaves file logging off if opening the new one throws.
  s.file.reset();
  if (file.empty()) return;
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, keptFiles);
    s.file = std::make_shared<spdlog::logger>("inkguard-file", sink);
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    s.file->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& e) {
    s.console->warn("cannot write the log file {}: {}", file.string(), e.what());
  }
}

void Log::SetConsoleLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console->set_level(ToSpd(level));
}

}  // namespace ink
