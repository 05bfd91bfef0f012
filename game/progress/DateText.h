#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"

namespace ink {

// The text the game stores for a moment in time: local time "YYYY-MM-DD HH:MM:SS".
class DateText {
 public:
  static std::string Format(WallClock::TimePoint time);
  // Empty when the text is not in that form.
  static std::optional<WallClock::TimePoint> Parse(std::string_view text);
  // The stored date under `key`, now (with a warning naming the key) when it cannot be read, or
  // `fallback` when the key is absent.
  static WallClock::TimePoint ReadKey(std::string_view key, WallClock::TimePoint fallback);
  static void WriteKey(std::string_view key, WallClock::TimePoint time);
};

}  // namespace ink
