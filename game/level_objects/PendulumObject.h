#pragma once

#include "engine/core/Ref.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class Rigidbody2D;

// A swinging weight: its body is static until play starts, dynamic (swinging on its hinge) during
// play, and static again, its spin stopped, when play ends.
class PendulumObject final : public ObjectBase {
 public:
  PendulumObject() = default;

  Ref<Rigidbody2D> rb2d;
  // Play has started; it stays set after play ends.
  bool isStarted = false;

  void Start() override;
  void StartGame() override;
  void EndGame() override;

  // File fields: rb2d, isStarted.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
