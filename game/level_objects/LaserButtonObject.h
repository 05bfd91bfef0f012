#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

class GameObject;
class LaserObject;
class Transform;

// A pressure button that toggles its lasers once per level: the first body to touch it (or
// collider to enter it, when it is a trigger) presses it for good, unless that is a bee, the map
// or a crackable block. It sounds, its cap sinks, and each laser in its list is switched.
class LaserButtonObject final : public Behaviour, public CollisionHandler {
 public:
  // The cap's height (world units, local) up and pressed, and the seconds of real time it takes
  // to sink.
  static constexpr float CAP_UP = 0.2f;
  static constexpr float CAP_DOWN = 0.0f;
  static constexpr float CAP_SINK_SECONDS = 0.1f;

  // The lasers it toggles; empty entries are skipped.
  std::vector<Ref<LaserObject>> objectInteractWhenActive;
  ClipPtr activeSound;
  // The cap, which sinks when pressed.
  Ref<Transform> congtacSpr;
  bool isPressed = false;

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // File fields: objectInteractWhenActive, activeSound, congtacSpr.
  void Reflect(FieldVisitor& v) override;

 protected:
  // The cap up.
  void Start() override;

 private:
  void Press(const GameObject& by);
};

}  // namespace ink
