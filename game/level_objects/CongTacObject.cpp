/*
 * Turns the first contact that qualifies, solid or trigger, into a single press. Both callbacks
 * filter through Ignores, which also tests the isPressed flag that Press sets, so later contacts
 * are refused. Nothing here clears the flag.
 */
#include "game/level_objects/CongTacObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "game/level_objects/DoorInteract.h"
#include "game/session/GameTags.h"

namespace ink {

void CongTacObject::Start() {
  if (Transform* cap = congtacSpr.get()) cap->SetLocalPosition({0.0f, CAP_RAISED, 0.0f});
}

bool CongTacObject::Ignores(const GameObject& other) const {
  return isPressed || other.CompareTag(GameTags::BEE) || other.CompareTag(GameTags::MAP) ||
         other.CompareTag(GameTags::CRACKABLE);
}

void CongTacObject::OnCollisionEnter2D(const Collision2D& collision) {
  // The limit itself does not press: a touch must be strictly faster than PRESS_SPEED. Trigger
  // contacts skip this test.
  if (Ignores(collision.gameObject()) || collision.relativeVelocity().magnitude() <= PRESS_SPEED) return;
  Press();
}

void CongTacObject::OnTriggerEnter2D(Collider2D& other) {
  if (!Ignores(other.gameObject())) Press();
}

void CongTacObject::Press() {
  isPressed = true;
  if (Transform* cap = congtacSpr.get()) {
    Vector3 down = cap->localPosition();
    // Only the height changes, from 0.2 down to 0; the cap keeps its local x and z.
    down.y = 0.0f;
    Tweens::MoveLocal(*cap, down, CAP_SINK_SECONDS).SetUpdate(true);
  }
  if (DoorInteract* door = objectInteractWhenActive.get()) door->Active();
}

void CongTacObject::Reflect(FieldVisitor& v) {
  v.Field("objectInteractWhenActive", objectInteractWhenActive);
  v.Field("congtacSpr", congtacSpr);
}

INK_REGISTER_COMPONENT(CongTacObject)

}  // namespace ink
