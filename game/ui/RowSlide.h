#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace ink {

// The entrance of the pause and settings screens: every row waits hidden at the right edge, then
// row after row shows and slides to its place, on real time so it plays over a frozen game.
class RowSlide {
 public:
  static constexpr float kRowStartX = 1080.0f;  // canvas pixels; rows rest at x 0
  static constexpr float kRowSlideSeconds = 0.3f;
  static constexpr float kRowInterval = 0.1f;  // real time

  // Started by the screen that owns the rows, so that stopping its routines stops the entrance.
  static Routine In(std::vector<Ref<ui::RectTransform>> rows);
};

}  // namespace ink
