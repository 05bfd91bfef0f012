#pragma once

#include "engine/core/FieldRef.h"
#include "engine/math/Color.h"

namespace ink {

// How a ground shape is dressed in one game mode.
struct GroundProfile {
  Color fillColor = Color::white();
  Color outlineColor = Color::clear();
  void Reflect(FieldVisitor& v) {
    v.Field("fillColor", fillColor);
    v.Field("outlineColor", outlineColor);
  }
};

}  // namespace ink
