#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InvokeHandle.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"

namespace ink {

class PuncherSpring;
class PuncherSpringObject;

// The head of a puncher. The first touch while it is armed springs it (a boing, the coil
// stretching) and opens a window of PUNCH_WINDOW seconds of real time; during the window each
// body that touches the head is punched once, away from the head, by its owner's force. After
// the window it is spent.
class PuncherObject final : public Behaviour, public CollisionHandler {
 public:
  PuncherObject() = default;

  // Instance ids of the objects punched already.
  std::vector<int> idObjectPunched;
  bool isActive = false;
  Ref<PuncherSpring> spring;
  // Found among the ancestors on the first frame.
  Ref<PuncherSpringObject> obj;
  ClipPtr springSound;
  bool firstTouch = false;
  // The pending end of the window.
  InvokeHandle t;

  // Seconds of real time the head punches from its first touch.
  static constexpr float PUNCH_WINDOW = 0.6f;

  void OnCollisionEnter2D(const Collision2D& collision) override;

  // File fields: spring, springSound.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnDisable() override { t.Cancel(); }
};

}  // namespace ink
