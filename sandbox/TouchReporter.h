#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

// Logs every body that touches its object ("Ball touched Down (Die_Down)"), so the sandbox's
// status line shows contacts the game's rules read, such as the death bounds.
class TouchReporter final : public Behaviour, public CollisionHandler {
 public:
  TouchReporter() = default;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace ink
