#pragma once

#include "engine/core/Ref.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class PuncherObject;

// A spring-loaded puncher: armed from the start, its head punches away what first touches it
// (see PuncherObject) until play ends, when it is disarmed at once.
class PuncherSpringObject final : public ObjectBase {
 public:
  PuncherSpringObject() = default;

  Ref<PuncherObject> puncher;
  // The punch: world units per second added to a body's velocity, away from the head.
  float force = 0.0f;
  // Seconds the spring takes to stretch.
  float durationPunch = 0.2f;

  void Start() override;
  void StartGame() override;
  void EndGame() override;

  // File fields: puncher, force, durationPunch.
  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
