#pragma once

#include <span>

#include "engine/core/FieldRef.h"

namespace ink {

// The two ways to play: the main levels and the seasonal second mode. Stored as integers.
enum class GameMode { NORMAL = 0, HALLOWEEN = 1 };

inline constexpr EnumEntry kGameModeNames[] = {{0, "NORMAL"}, {1, "HALLOWEEN"}};
constexpr std::span<const EnumEntry> EnumNames(GameMode) { return kGameModeNames; }

constexpr int ToInt(GameMode mode) { return static_cast<int>(mode); }

}  // namespace ink
