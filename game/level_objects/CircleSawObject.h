#pragma once

#include "engine/core/Ref.h"
#include "game/level_objects/IDead.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class Rigidbody2D;
class Transform;

// A circular saw, the cannon's first projectile (a level may also place one). Its tag, "Pike",
// is what kills: characters and bees die of it as of spikes, balloons pop. It hangs until play
// starts, then flies and falls as a body with its blade spinning; a hazard that kills it makes it
// disappear, which leaves it spent for its cannon to fire again.
class CircleSawObject final : public ObjectBase, public IDead {
 public:
  CircleSawObject() = default;

  Ref<Rigidbody2D> sawRb;
  // The picture that spins; the body itself turns only as contacts turn it.
  Ref<Transform> blade;
  // Degrees per second of game time, clockwise.
  float spinSpeed = 900.0f;
  bool isStarted = false;

  // Kinematic, still, blade at rest: also run again when its cannon reuses it.
  void Start() override;
  // Dynamic, blade spinning.
  void StartGame() override;
  // The saw flies on: nothing.
  void EndGame() override {}
  // Deactivates the object, whatever the reason.
  void DeadAction(DieReason dieReason) override;

  // File fields: sawRb, blade, spinSpeed.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace ink
