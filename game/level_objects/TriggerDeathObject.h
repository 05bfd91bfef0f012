#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

// Dissolves in poison: when something tagged "Posion" enters its trigger area, the object
// deactivates and leaves a smoke puff (scale LevelObjectTuning::DISSOLVE_SMOKE_SCALE) where it was.
// The trigger may be a child collider of the object's body.
class TriggerDeathObject final : public Behaviour, public CollisionHandler {
 public:
  TriggerDeathObject() = default;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace ink
