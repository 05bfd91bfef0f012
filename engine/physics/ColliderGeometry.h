#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// A collider's shapes in its object's local space (world units before the object's scale), as
// its class builds them for the physics world.
struct ColliderGeometry {
  struct Circle {
    Vector2 center;
    float radius = 0.0f;
  };
  struct Edge {
    Vector2 a;
    Vector2 b;
  };
  std::vector<std::vector<Vector2>> polygons;  // convex, counter-clockwise, 3 to 8 corners each
  std::vector<Circle> circles;
  std::vector<Edge> edges;  // two-sided
};

}  // namespace ink
