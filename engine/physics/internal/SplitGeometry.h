#pragma once

#include "engine/geometry/DPoint.h"

namespace ink::detail {

// Points closer than this (world units) are one point to the splitter.
inline constexpr double kSplitEpsilon = kPointEpsilon;

}  // namespace ink::detail
