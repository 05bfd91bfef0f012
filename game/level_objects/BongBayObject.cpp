/*
 * Draws a balloon's rope to its load and pops the balloon. Start caches the hinge and fixes the
 * rope's near end, and LateUpdate moves the far end to the load that the hinge holds. Both a sharp
 * object entering the trigger and a hazard calling from outside end in DeadAction, which leaves
 * the effects behind, deactivates the balloon and releases the load.
 */
#include "game/level_objects/BongBayObject.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SoundManager.h"
#include "game/session/EffectManager.h"
#include "game/session/GameTags.h"

namespace ink {

namespace {

// What pops a balloon when it enters the balloon's trigger area, by tag.
constexpr std::array<std::string_view, 5> kSharp = {GameTags::PIKE, GameTags::POISON, GameTags::BEE,
                                                    GameTags::DIE_UP, GameTags::DIE_DOWN};

}  // namespace

void BongBayObject::Start() {
  joint = GetComponent<HingeJoint2D>();
  if (LineRenderer* line = rope.get()) {
    line->SetPositionCount(2);
    // Point 0 is the line's own origin, so it moves with the rope object and needs no update
    // later.
    line->SetPosition(0, Vector3::zero());
  }
}

// Runs after the frame's updates, so the rope reaches to where they left the load.
void BongBayObject::LateUpdate() {
  LineRenderer* line = rope.get();
  if (!line) return;
  HingeJoint2D* hinge = joint.get();
  Rigidbody2D* load = hinge ? hinge->connectedBody() : nullptr;
  if (!load || !load->gameObject().activeInHierarchy()) {
    // Nothing in this class shows the rope again, so a load that comes back stays without one.
    line->gameObject().SetActive(false);
    return;
  }
  line->SetPosition(1, line->transform().InverseTransformPoint(load->transform().position()));
}

void BongBayObject::OnTriggerEnter2D(Collider2D& other) {
  for (std::string_view tag : kSharp) {
    if (other.gameObject().CompareTag(tag)) {
      // Each tag in kSharp reports Pike; DeadAction ignores the reason, and the first match is
      // enough.
      DeadAction(DieReason::Pike);
      return;
    }
  }
}

void BongBayObject::DeadAction(DieReason) {
  // Two hazards can strike together; the second finds the balloon inactive and adds no further
  // smoke or sound.
  if (!gameObject().activeSelf()) return;
  if (EffectManager* effects = EffectManager::Instance()) effects->SpawnEffect(transform().position(), POP_SMOKE_SCALE);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, bongBayNoAudio);
  if (ParticleSystem* burst = popBurst.get()) {
    // The burst must leave the balloon before the balloon is deactivated, or it would go inactive
    // with its parent. Being on its own, it then needs its own timed Destroy.
    burst->transform().SetParent(nullptr, true);
    burst->Play();
    scene().Destroy(burst->gameObject(), POP_BURST_LIFETIME);
  }
  gameObject().SetActive(false);
  if (HingeJoint2D* hinge = joint.get()) hinge->SetEnabled(false);
}

void BongBayObject::Reflect(FieldVisitor& v) {
  v.Field("rope", rope);
  v.Field("bongBayNoAudio", bongBayNoAudio);
  v.Field("centerPoint", centerPoint);
  v.Field("popBurst", popBurst);
}

INK_REGISTER_COMPONENT(BongBayObject)

}  // namespace ink
