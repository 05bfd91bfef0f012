#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// A line the level tool tries: world points of one drag, and the family it was drawn from.
struct Candidate {
  std::string family;
  std::vector<Vector2> points;
};

}  // namespace ink
