#pragma once

#include <span>

#include "engine/core/FieldRef.h"

namespace ink {

// The seasonal dress of screens and characters, chosen by the remote configuration.
enum class ThemeType { NORMAL = 0, HALLOWEEN = 1 };

inline constexpr EnumEntry kThemeTypeNames[] = {{0, "NORMAL"}, {1, "HALLOWEEN"}};
constexpr std::span<const EnumEntry> EnumNames(ThemeType) { return kThemeTypeNames; }
constexpr int ToInt(ThemeType t) { return static_cast<int>(t); }

}  // namespace ink
