#pragma once

#include <span>
#include <string_view>

#include "engine/core/FieldRef.h"

namespace ink {

// A designer's grouping of levels; in designers' mode it names the folder of the ink data.
enum class SupportLevel { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3 };

inline constexpr EnumEntry kSupportLevelNames[] = {{0, "Tutorial"}, {1, "Easy"}, {2, "Medium"}, {3, "Hard"}};
constexpr std::span<const EnumEntry> EnumNames(SupportLevel) { return kSupportLevelNames; }

constexpr std::string_view NameOf(SupportLevel s) { return kSupportLevelNames[static_cast<int>(s)].name; }

}  // namespace ink
