#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionHandler.h"
#include "game/level_objects/IDead.h"

namespace ink {

class HingeJoint2D;
class LineRenderer;
class ParticleSystem;
class Transform;

// A balloon that carries a load on a rope: the hinge joint on the balloon holds the load's body
// (its connected body), and the balloon's own body, lighter than air, lifts. It acts from the
// moment the level is shown, not with play. Spikes, poison, a bee or the level's bounds entering
// its trigger area pop it, and so does any hazard through DeadAction: smoke, a pop, the balloon
// gone and the load falling free. While the load is gone (inactive) the rope is hidden.
class BongBayObject final : public Behaviour, public IDead, public CollisionHandler {
 public:
  BongBayObject() = default;

  // Taken from the balloon's own object on the first frame.
  Ref<HingeJoint2D> joint;
  // Two points, drawn from the balloon (point 0, the rope's origin) to the load.
  Ref<LineRenderer> rope;
  ClipPtr bongBayNoAudio;
  // A marker at the balloon's middle, for level designers.
  Ref<Transform> centerPoint;
  // Shreds of rubber flung out by the pop: a child that stays behind, playing, when the balloon
  // goes, for POP_BURST_LIFETIME seconds.
  Ref<ParticleSystem> popBurst;

  // Pops, whatever the reason; a popped balloon stays popped.
  void DeadAction(DieReason dieReason) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // File fields: rope, bongBayNoAudio, centerPoint, popBurst.
  void Reflect(FieldVisitor& v) override;

  // Scale of the smoke puff the balloon leaves.
  static constexpr float POP_SMOKE_SCALE = 2.0f;
  static constexpr float POP_BURST_LIFETIME = 1.5f;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace ink
