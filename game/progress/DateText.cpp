/*
 * Turns time points into local-time text and back, and keeps that text in the player prefs.
 * Fractions of a second are lost on the way. The text names no time zone, so it stands for another
 * moment once the device's zone changes.
 */
#include "game/progress/DateText.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace ink {

std::string DateText::Format(WallClock::TimePoint time) {
  std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::optional<WallClock::TimePoint> DateText::Parse(std::string_view text) {
  std::tm local{};
  int consumed = 0;
  std::string copy(text);
  // %n stores how many characters were read and is not counted among the six fields. Comparing it
  // with the length rejects text that carries on after the seconds.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
      consumed != static_cast<int>(copy.size())) {
    return std::nullopt;
  }
  // These are plain range checks: day 31 of a 30-day month passes, and mktime turns it into the
  // 1st of the next month.
  if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
      local.tm_min > 59 || local.tm_sec > 60) {
    return std::nullopt;
  }
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;  // let the library decide whether summer time applied then
  std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

WallClock::TimePoint DateText::ReadKey(std::string_view key, WallClock::TimePoint fallback) {
  if (!PlayerPrefs::HasKey(key)) return fallback;
  std::string text = PlayerPrefs::GetString(key);
  if (auto time = Parse(text)) return *time;
  Log::Warning("saved date '{}' under \"{}\" cannot be read; counting it as now", text, key);
  return WallClock::Now();
}

void DateText::WriteKey(std::string_view key, WallClock::TimePoint time) { PlayerPrefs::SetString(key, Format(time)); }

}  // namespace ink
