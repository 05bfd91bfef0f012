#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

class DoorInteract;
class Transform;

// A pressure switch that works once, from the moment the level is shown. A body pressing on it
// faster than PRESS_SPEED, or anything entering its trigger area at any speed, presses it; bees,
// the map and crackable blocks never do. Pressed, its cap sinks (in real time, so also while the
// game is paused) and its door, if it has one, slides.
class CongTacObject final : public Behaviour, public CollisionHandler {
 public:
  CongTacObject() = default;

  // The door it drives; none: pressing only lowers the cap.
  Ref<DoorInteract> objectInteractWhenActive;
  // The cap, raised to CAP_RAISED until pressed.
  Ref<Transform> congtacSpr;
  bool isPressed = false;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // File fields: objectInteractWhenActive, congtacSpr.
  void Reflect(FieldVisitor& v) override;

  // Relative speed (world units per second) a touch must pass to press the switch.
  static constexpr float PRESS_SPEED = 0.1f;
  // The cap's local height before it is pressed, world units.
  static constexpr float CAP_RAISED = 0.2f;
  // Seconds of real time the cap takes to sink.
  static constexpr float CAP_SINK_SECONDS = 0.1f;

 protected:
  void Start() override;

 private:
  bool Ignores(const GameObject& other) const;
  void Press();
};

}  // namespace ink
