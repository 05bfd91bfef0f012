#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"
#include "game/level_objects/IDead.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class Rigidbody2D;

// A stone that hangs until play starts and then falls. A big stone kills what it hits hard
// (relative speed above LevelObjectTuning::STONE_KILL_SPEED): the first IDead on the object hit
// or its active children, else on its ancestors, dies with reason Stone. Other stones, spikes,
// bombs, bees and wood never die of it.
class StoneObject final : public ObjectBase, public IDead, public CollisionHandler {
 public:
  StoneObject() = default;

  Ref<Rigidbody2D> myRb;
  // Kept for level files that set it; no rule reads it.
  float forceDamp = 20.0f;
  bool isBigStone = false;

  // Makes the body kinematic.
  void Start() override;
  // Makes the body dynamic.
  void StartGame() override;
  // The stone keeps rolling: nothing.
  void EndGame() override {}
  // Deactivates the object, whatever the reason.
  void DeadAction(DieReason dieReason) override;

  void OnCollisionEnter2D(const Collision2D& collision) override;

  // File fields: myRb, forceDamp, isBigStone.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
