/*
 * Fires projectiles at a steady pace and reuses the spent ones. StartGame and Update call Shoot,
 * which triggers the animation and starts ShotRoutine; that takes a projectile from GetObject,
 * places it, waits a frame and launches it. Projectiles stay in objectBasePool for the cannon's
 * life, and one that has deactivated itself counts as free. Start must run before the first shot,
 * because it picks the template that GetObject copies.
 */
#include "game/level_objects/CannonObject.h"

#include <iterator>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"

namespace ink {

namespace {

// Null when there is no game manager or no current level; callers then keep the levelTrans they
// had.
Transform* LoadedLevel() {
  GameManager* game = GameManager::Instance();
  LevelManager* level = game ? game->current.get() : nullptr;
  return level ? &level->transform() : nullptr;
}

}  // namespace

void CannonObject::Awake() {
  // A level that cannot fire is a level fault; say so when it loads.
  auto index = static_cast<size_t>(canonBulletType);
  // A negative type from the file turns into a huge index in the cast, so this one test catches
  // both ends of the range.
  if (index >= canonBullets.size() || !canonBullets[index].isSet()) {
    Log::Warning("cannon '{}': no projectile template for {}; it fires nothing", gameObject().name(),
                 index < std::size(kCanonBulletNames) ? kCanonBulletNames[index].name : "an unknown type");
  }
  // Written as a negated comparison so that a NaN is reported too.
  if (!(timeBtwShoot > 0.0f)) {
    Log::Warning("cannon '{}': timeBtwShoot {} must be above 0 seconds", gameObject().name(), timeBtwShoot);
  }
  if (!shootPos) Log::Warning("cannon '{}': no shootPos; it fires from its own middle", gameObject().name());
}

void CannonObject::Start() {
  animator = GetComponent<ui::Animator>();
  if (Transform* level = LoadedLevel()) levelTrans = level;
  auto index = static_cast<size_t>(canonBulletType);
  // An index out of range leaves an empty template, for which GetObject returns null: the cannon
  // still sounds and flashes but launches nothing.
  canonBulletChoose = index < canonBullets.size() ? canonBullets[index] : Prefab();
  if (SpriteRenderer* loaded = canonBulletSprite.get(); loaded && index < canonBulletSprites.size()) {
    loaded->SetSprite(canonBulletSprites[index]);
  }
  timeCurrent = Time::timeAsDouble();
}

void CannonObject::StartGame() {
  isStarted = true;
  timeCurrent = Time::timeAsDouble();
  // Looked up again because the current level may not have been set yet when Start ran.
  if (Transform* level = LoadedLevel()) levelTrans = level;
  Shoot();
}

void CannonObject::EndGame() { isStarted = false; }

void CannonObject::Update() {
  // The wait is measured from the last shot, and the overshoot is not carried over: at 0.5 seconds
  // with frames of 0.2, the next shot comes at 0.6 and the following wait starts from there.
  if (isStarted && Time::timeAsDouble() - timeCurrent > timeBtwShoot) Shoot();
}

void CannonObject::Shoot() {
  if (ui::Animator* a = animator.get()) a->SetTrigger("shoot");
  StartCoroutine(ShotRoutine());
}

Routine CannonObject::ShotRoutine() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, shootAudioClip);
  if (ParticleSystem* flash = shootParticle.get()) flash->Play();
  // Set before a projectile is sought, so a cannon with nothing to fire keeps its pace instead of
  // trying again every frame.
  timeCurrent = Time::timeAsDouble();
  ObjectBase* made = GetObject();
  if (!made) co_return;
  Transform& muzzle = Muzzle();
  // A reused projectile still lies where its last flight ended, so it is moved here; a new one has
  // already been placed by GetObject.
  made->transform().SetPositionAndRotation(muzzle.position(), muzzle.rotation());
  Ref<ObjectBase> bullet(made);
  // The frame lets a new projectile's own Start run first. That Start freezes a bomb, so coming
  // after StartGame it would undo the launch.
  co_await NextFrame{};
  // The projectile may have gone with its level in the frame between.
  if (!bullet) co_return;
  bullet->StartGame();
  Vector3 up = Muzzle().up();
  // Follows StartGame, which makes the body dynamic so that the push can take effect. The muzzle
  // is read afresh in case it turned during the wait: if its up axis points right, a forceShoot of
  // 8 gives (8, 0).
  bullet->AddForce(Vector2{up.x, up.y} * forceShoot);
}

ObjectBase* CannonObject::GetObject() {
  for (const Ref<ObjectBase>& pooled : objectBasePool) {
    ObjectBase* spent = pooled.get();
    // Skips projectiles that were destroyed and those still in use. The object's own active flag
    // is tested, so one that is hidden only through its parent is not taken for spent.
    if (!spent || spent->gameObject().activeSelf()) continue;
    spent->gameObject().SetActive(true);
    // Start already ran in the earlier flight, so it is called by hand to reset the projectile.
    spent->Start();
    return spent;
  }
  if (!canonBulletChoose.isSet()) return nullptr;  // reported when the level loaded
  GameObject* copy = canonBulletChoose.Instantiate(scene(), levelTrans.get());
  if (!copy) return nullptr;
  auto* bullet = copy->GetComponent<ObjectBase>();
  if (!bullet) {
    Log::Warning("cannon '{}': the projectile '{}' is not a level object", gameObject().name(), copy->name());
    // Removes the useless copy, or each shot would leave another one in the level.
    scene().Destroy(*copy);
    return nullptr;
  }
  Transform& muzzle = Muzzle();
  copy->transform().SetPositionAndRotation(muzzle.position(), muzzle.rotation());
  // The pool grows only while no projectile is spent: bombs that burn for 3 seconds, fired every
  // 0.5, settle at about seven.
  objectBasePool.emplace_back(bullet);
  return bullet;
}

Transform& CannonObject::Muzzle() {
  Transform* muzzle = shootPos.get();
  return muzzle ? *muzzle : transform();
}

void CannonObject::Reflect(FieldVisitor& v) {
  v.Field("canonBulletType", canonBulletType);
  v.Field("timeBtwShoot", timeBtwShoot);
  v.Field("forceShoot", forceShoot);
  v.Field("shootAudioClip", shootAudioClip);
  v.Field("canonBulletSprite", canonBulletSprite);
  v.Field("shootPos", shootPos);
  v.Field("canonBullets", canonBullets);
  v.Field("canonBulletSprites", canonBulletSprites);
  v.Field("shootParticle", shootParticle);
}

INK_REGISTER_COMPONENT(CannonObject)

}  // namespace ink
