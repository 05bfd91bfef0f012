/*
 * Slides a door panel along its local x when Active is called. Start measures the sprite's width
 * into sizeX, and Active turns that into the distance, so a Close door activated before Start
 * would aim for x 0.
 */
#include "game/level_objects/DoorInteract.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"

namespace ink {

void DoorInteract::Awake() {
  if (!door) Log::Warning("door '{}': no door to slide", gameObject().name());
  // Negated so that NaN is reported too, which a plain test for below zero would miss.
  if (!(duration >= 0.0f)) Log::Warning("door '{}': duration {} must not be negative", gameObject().name(), duration);
}

void DoorInteract::Start() {
  const Sprite* sprite = door ? SpriteLibrary::Find(door->sprite()) : nullptr;
  sizeX = sprite ? sprite->size.x : 0.0f;
}

void DoorInteract::Active() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, doorOpen);
  SpriteRenderer* panel = door.get();
  if (!panel) return;
  Transform& t = panel->transform();
  Vector3 to = t.localPosition();
  // With a sprite 2 units wide, a Close door goes to x -2.2 and an Open one to 0. The target is
  // absolute, so a second call does not carry the door further.
  to.x = typeDoor == Type::Close ? -SLIDE_PER_WIDTH * sizeX : 0.0f;
  Tweens::MoveLocal(t, to, duration < 0.0f ? 0.0f : duration);
}

void DoorInteract::Reflect(FieldVisitor& v) {
  v.Field("door", door);
  v.Field("doorOpen", doorOpen);
  v.Field("typeDoor", typeDoor);
  v.Field("duration", duration);
}

INK_REGISTER_COMPONENT(DoorInteract)

}  // namespace ink
