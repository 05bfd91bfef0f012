/*
 * Registers a listener with Log that stores a copy of each line under the capture's own mutex,
 * because lines may come from any thread while the queries read.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace ink {

// The listener can fire before this constructor ends, so mutex_ and lines_ must stay declared
// ahead of listenerId_.
LogCapture::LogCapture()
    : listenerId_(Log::AddListener([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
      })) {}

// Removal comes before the members are destroyed and waits out a line being delivered.
LogCapture::~LogCapture() { Log::RemoveListener(listenerId_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Line& l : lines_) {
    if (l.level == level) out.push_back(l.text);
  }
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace ink
