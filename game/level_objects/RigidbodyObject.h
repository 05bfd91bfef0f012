#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/IDead.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

// A body that waits, kinematic, until play starts and then takes the body type it is given
// (a crate that falls, a board that stays). Killed, it simply disappears. Without a body it does
// nothing at all.
class RigidbodyObject final : public ObjectBase, public IDead {
 public:
  RigidbodyObject() = default;

  // The object's own body.
  Ref<Rigidbody2D> rb;
  // The body type taken when play starts.
  RigidbodyType2D typeStartGame = RigidbodyType2D::Dynamic;

  // Makes the body kinematic.
  void Start() override;
  // Gives the body typeStartGame.
  void StartGame() override;
  // Stops the body dead and makes it static.
  void EndGame() override;
  // Deactivates the object, whatever the reason.
  void DeadAction(DieReason dieReason) override;

  // File fields: rb, typeStartGame.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
