/*
 * Turns contacts with the head into one velocity kick per object. The first contact while isActive
 * is set starts the timer, the sound and the coil; that contact and later ones then pass the id
 * list before the kick. The force is read from the PuncherSpringObject that Start looked up.
 */
#include "game/level_objects/PuncherObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/PuncherSpring.h"
#include "game/level_objects/PuncherSpringObject.h"
#include "game/common/SoundManager.h"

namespace ink {

void PuncherObject::Start() { obj = GetComponentInParent<PuncherSpringObject>(); }

void PuncherObject::OnCollisionEnter2D(const Collision2D& collision) {
  if (!isActive) return;
  if (!firstTouch) {
    // The handle is kept because the callback captures this: OnDisable cancels it through t.
    t = Invoke([this] { isActive = false; }, PUNCH_WINDOW, TimeMode::Unscaled);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, springSound);
    firstTouch = true;
    if (PuncherSpring* coil = spring.get()) coil->StartSpring();
  }
  GameObject& other = collision.gameObject();
  if (std::find(idObjectPunched.begin(), idObjectPunched.end(), other.GetInstanceID()) != idObjectPunched.end()) return;
  // Listed before the body check, so an object without a body is logged once and then ignored.
  idObjectPunched.push_back(other.GetInstanceID());
  Vector3 from = transform().position();
  Vector3 to = other.transform().position();
  Vector2 away = Vector2(to.x - from.x, to.y - from.y).normalized();
  Rigidbody2D* body = other.GetComponent<Rigidbody2D>();
  if (!body) {
    Log::Info("Not found");
    return;
  }
  const float force = obj ? obj->force : 0.0f;
  // The kick adds to the present velocity: with force 5, a body straight above the head falling at
  // (0, -2) leaves at (0, 3).
  body->SetVelocity(body->velocity() + away * force);
}

void PuncherObject::Reflect(FieldVisitor& v) {
  v.Field("spring", spring);
  v.Field("springSound", springSound);
}

INK_REGISTER_COMPONENT(PuncherObject)

}  // namespace ink
