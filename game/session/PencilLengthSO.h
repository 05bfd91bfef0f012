#pragma once

#include "engine/core/FieldRef.h"

namespace ink {

// A level's ink data: the longest line that earns three stars, and the share of the ink meter
// (percent) that the three-star band takes.
struct PencilLengthSO {
  float ThreeStarLength = 0.0f;
  int PercentThreeStarLength = 35;

  void Reflect(FieldVisitor& v) {
    v.Field("ThreeStarLength", ThreeStarLength);
    v.Field("PercentThreeStarLength", PercentThreeStarLength);
  }
};

}  // namespace ink
