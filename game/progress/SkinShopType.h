#pragma once

#include <span>

#include "engine/core/FieldRef.h"

namespace ink {

// How a skin is unlocked: paid in coins, earned by rewarded ads, or reached by NORMAL level.
enum class SkinShopType { COST = 0, WATCHADS = 1, LEVEL = 2 };

inline constexpr EnumEntry kSkinShopTypeNames[] = {{0, "COST"}, {1, "WATCHADS"}, {2, "LEVEL"}};
constexpr std::span<const EnumEntry> EnumNames(SkinShopType) { return kSkinShopTypeNames; }

}  // namespace ink
