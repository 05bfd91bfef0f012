#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace ink {

// The blast of a cannon's bomb, in one call so the bomb stays small: a bang, every IDead whose
// collider on `mask` reaches within `radius` (world units) of `centre` dies of Boomb with a puff
// of smoke, every body there is flung away from the centre (IMPULSE_PER_UNIT times the distance
// of its nearest point), and a big puff where it went off. Once per collider, in the order the
// physics query returns them.
class CannonBlast {
 public:
  // N·s of impulse per world unit between the blast's centre and the nearest point of a collider.
  static constexpr float IMPULSE_PER_UNIT = 10.0f;
  // Scale of the blast's own smoke, per world unit of radius.
  static constexpr float SMOKE_PER_RADIUS = 1.5f;

  static void Explode(Vector2 centre, float radius, LayerMask mask);
};

}  // namespace ink
