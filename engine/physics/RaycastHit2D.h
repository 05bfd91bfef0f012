#pragma once

#include "engine/math/Vector2.h"

namespace ink {

class Collider2D;

// What a ray struck; empty (false) when it struck nothing. The collider pointer is valid until
// the end of the frame at most: keep a Ref to hold on to it.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;         // world units
  Vector2 normal;        // the surface's unit normal there, facing the ray
  float distance = 0.0f;  // from the origin, world units
  float fraction = 0.0f;  // of the ray's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace ink
