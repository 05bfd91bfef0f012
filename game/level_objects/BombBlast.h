#pragma once

#include "engine/assets/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace ink {

class Scene;

// One explosion, as a bomb or a cannon's bomb shell goes off: everything killable on `layers`
// whose collider reaches into the circle dies of Bomb with a puff of smoke, every body there is
// flung away from the centre, the blast sounds, fire flashes, smoke billows and the view shakes.
// Nothing shields: the circle is not a line of sight, so a character behind the line dies too.
//
// An object counts once, however many of its colliders reach in (one death, one puff), and a body
// is pushed once, from the collider of it that the overlap test finds first.
class BombBlast {
 public:
  // The push is an impulse (N·s) of this much per world unit between the centre and the nearest
  // point of what is pushed: farther pieces fly harder, a piece that holds the centre stays.
  static constexpr float PUSH_PER_UNIT = 10.0f;
  // The puff over a killed object, and the cloud over the blast per unit of its radius.
  static constexpr float VICTIM_SMOKE_SCALE = 1.0f;
  static constexpr float CLOUD_SMOKE_PER_RADIUS = 1.5f;
  // Seconds the fire flash lives; it is scaled by the radius.
  static constexpr float FLASH_LIFETIME = 1.5f;
  // How far (world units) and how long (seconds) the view shakes.
  static constexpr float SHAKE_AMPLITUDE = 0.18f;
  static constexpr float SHAKE_SECONDS = 0.35f;

  Vector2 centre;
  float radius = 0.0f;
  LayerMask layers;
  // The fire flash at the centre; none when not set.
  Prefab flash;

  void Go(Scene& scene) const;

 private:
  void Harm() const;
  void Show(Scene& scene) const;
  static void ShakeView();
};

}  // namespace ink
