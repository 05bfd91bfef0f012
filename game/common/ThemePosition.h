#pragma once

#include "engine/core/FieldRef.h"
#include "game/common/ThemeType.h"

namespace ink {

// Where a screen element sits in one theme (canvas pixels, its anchored position).
struct ThemePosition {
  ThemeType themeType = ThemeType::NORMAL;
  float position_x = 0.0f;
  float position_y = 0.0f;
  void Reflect(FieldVisitor& v) {
    v.Field("themeType", themeType);
    v.Field("position_x", position_x);
    v.Field("position_y", position_y);
  }
};

}  // namespace ink
