#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class ParticleSystem;
class Rigidbody2D;

// The cannon's second projectile: a bomb with a lit fuse. Started, it flies as a body and
// counts down countDown seconds of game time, then blows up (a BombBlast, as a placed bomb does) and deactivates,
// which leaves it spent for its cannon to fire again. Deactivated early, it freezes and its
// count stops.
class CannonBombObject final : public ObjectBase {
 public:
  CannonBombObject() = default;

  Ref<Rigidbody2D> bombRigid;
  // Seconds from the start to the blast; 0 or less blows up at once.
  int countDown = 3;
  // World units.
  float radiusBomb = 1.5f;
  // The layers the blast reaches.
  LayerMask layerBombInteract = LayerMask::Everything();
  // Sparks at the fuse while it burns.
  Ref<ParticleSystem> fuseSpark;
  // The fire flash of the blast; none when not set.
  Prefab blastEffect;

  // Kinematic and still, fuse out: also run again when its cannon reuses it.
  void Start() override;
  // Dynamic, fuse lit, count started.
  void StartGame() override;
  // A lit fuse burns on: nothing.
  void EndGame() override {}

  // File fields: bombRigid, countDown, radiusBomb, layerBombInteract, fuseSpark, blastEffect.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  Routine CountDown();
  void Freeze();
};

}  // namespace ink
