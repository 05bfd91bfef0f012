#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

// A bomb with a countdown on its face. It hangs where the level put it until play starts, then
// falls as a body while it counts whole seconds of game time (3, 2, 1 by default) and goes off at
// zero (a BombBlast of radiusBomb on layerBombInteract), leaving nothing behind. The end of play
// does not stop a running count: a late blast still kills and pushes, though the outcome of the
// level is decided by then. Disabled, it freezes and stops counting.
class BombObject final : public ObjectBase {
 public:
  // The face shows one digit.
  static constexpr int MAX_SHOWN_COUNT = 9;
  // The digit's beat on each second: it swells by this much and settles back in PULSE_SECONDS.
  static constexpr float PULSE_SCALE = 1.35f;
  static constexpr float PULSE_SECONDS = 0.25f;

  Ref<Rigidbody2D> bombRigid;
  // The digit: a sprite named "bomb_digit_" and the seconds left.
  Ref<SpriteRenderer> countDownText;
  float radiusBomb = 2.0f;
  int countDown = 3;
  LayerMask layerBombInteract;
  // The burning fuse, lit while the bomb counts; optional.
  Ref<ParticleSystem> fuseSpark;
  // The fire flash of the blast; optional.
  Prefab blastEffect;

  // Kinematic and still, showing the whole count, fuse out: the bomb hangs, ready again when a
  // pool brings it back.
  void Start() override;
  // Dynamic; the count begins.
  void StartGame() override;
  // A running count goes on.
  void EndGame() override {}

  // File fields: bombRigid, countDownText, radiusBomb, countDown, layerBombInteract, fuseSpark,
  // blastEffect.
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  Routine CountDownIE();
  // A BombBlast here, then the bomb is gone.
  void Explode();
  // The digit for `seconds`, hidden at 0 or less; `beat` swells it.
  void ShowCount(int seconds, bool beat);
  void Freeze();

  // The digit's size at rest, from the level.
  Vector3 digitScale_ = Vector3::one();
};

}  // namespace ink
