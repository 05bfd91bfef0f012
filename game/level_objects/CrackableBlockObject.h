#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class ParticleSystem;

// A block that breaks at the lightest touch (relative speed above LevelObjectTuning::CRACK_SPEED)
// of anything but a button, before play as well as during it: it logs "Broken Wood", sounds its
// crack, leaves its effect behind (detached, playing, gone after CRACK_EFFECT_LIFETIME seconds)
// and deactivates itself. Play starting and ending changes nothing.
class CrackableBlockObject final : public ObjectBase, public CollisionHandler {
 public:
  CrackableBlockObject() = default;

  // The splinters: a particle system on a child of the block.
  Ref<ParticleSystem> crackEffect;
  ClipPtr crackSound;

  void Start() override {}
  void StartGame() override {}
  void EndGame() override {}

  void OnCollisionEnter2D(const Collision2D& collision) override;

  // File fields: crackEffect, crackSound.
  void Reflect(FieldVisitor& v) override;

 private:
  void Crack();
};

}  // namespace ink
