#pragma once

#include "engine/core/Behaviour.h"

namespace ink::ui {

// Hides whatever its object's children draw outside its rectangle, and lets the pointer reach
// them only inside it: the viewport of a scroll view. The rectangle is taken upright on screen
// (masks are not meant to be turned). Masks inside masks clip to both.
class RectMask final : public Behaviour {
 public:
  RectMask() = default;
};

}  // namespace ink::ui
