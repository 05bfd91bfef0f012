#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/math/Vector2.h"

namespace ink {
class Collider2D;
}

namespace ink::detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Every fixture of ours carries its collider; it detaches the fixture before it goes.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace ink::detail
