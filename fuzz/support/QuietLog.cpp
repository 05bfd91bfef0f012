#include "fuzz/support/QuietLog.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/core/Log.h"

namespace ink::fuzz {

void QuietLog() {
  const char* keep = std::getenv("INK_FUZZ_LOG");
  if (keep && *keep && *keep != '0') return;
  Log::SetConsoleLevel(LogLevel::Error);  // makes the console logger if nothing has logged yet
  if (auto console = spdlog::get("inkguard")) console->set_level(spdlog::level::off);
}

}  // namespace ink::fuzz
