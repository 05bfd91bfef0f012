/*
 * Turns the first accepted touch into one toggle of the listed lasers. The collision and trigger
 * callbacks both feed Press, which latches isPressed before it moves the cap and switches the
 * lasers.
 */
#include "game/level_objects/LaserButtonObject.h"

#include <array>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "game/level_objects/LaserObject.h"
#include "game/common/SoundManager.h"
#include "game/session/GameTags.h"

namespace ink {

namespace {

// What never presses a button, by tag.
constexpr std::array<std::string_view, 3> kNeverPresses = {GameTags::BEE, GameTags::MAP, GameTags::CRACKABLE};

}  // namespace

void LaserButtonObject::Start() {
  if (Transform* cap = congtacSpr.get()) cap->SetLocalPosition({0.0f, CAP_UP, 0.0f});
}

void LaserButtonObject::OnCollisionEnter2D(const Collision2D& collision) { Press(collision.gameObject()); }

void LaserButtonObject::OnTriggerEnter2D(Collider2D& other) { Press(other.gameObject()); }

void LaserButtonObject::Press(const GameObject& by) {
  // Without this latch a second touch would toggle the lasers back.
  if (isPressed) return;
  for (std::string_view tag : kNeverPresses) {
    // A refused body leaves isPressed false, so the next one can still press.
    if (by.CompareTag(tag)) return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, activeSound);
  isPressed = true;
  if (Transform* cap = congtacSpr.get()) {
    // Only y changes; the cap keeps its x and z while sinking.
    Vector3 down = cap->localPosition();
    down.y = CAP_DOWN;
    Tweens::MoveLocal(*cap, down, CAP_SINK_SECONDS).SetUpdate(true);
  }
  for (const Ref<LaserObject>& entry : objectInteractWhenActive) {
    // A laser listed twice is toggled twice and ends as it began.
    if (LaserObject* laser = entry.get()) laser->ButtonPressedInteract();
  }
}

void LaserButtonObject::Reflect(FieldVisitor& v) {
  v.Field("objectInteractWhenActive", objectInteractWhenActive);
  v.Field("activeSound", activeSound);
  v.Field("congtacSpr", congtacSpr);
}

INK_REGISTER_COMPONENT(LaserButtonObject)

}  // namespace ink
