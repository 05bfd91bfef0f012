#pragma once

#include <span>

#include "engine/core/FieldRef.h"

namespace ink {

// What killed a character, as sent in the death analytics event. There is no 0.
enum class DieReason { Bee = 1, BoundUp = 2, BoundDown = 3, Pike = 4, Poison = 5, Bomb = 6, Stone = 7, Laser = 8 };

inline constexpr EnumEntry kDieReasonNames[] = {{1, "Bee"},   {2, "BoundUp"}, {3, "BoundDown"}, {4, "Pike"},
                                                {5, "Posion"}, {6, "Boomb"},   {7, "Stone"},     {8, "Laser"}};
constexpr std::span<const EnumEntry> EnumNames(DieReason) { return kDieReasonNames; }

}  // namespace ink
