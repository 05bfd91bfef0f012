#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level_objects/ObjectBase.h"

namespace ink {

class ParticleSystem;
class SpriteRenderer;
class Transform;

namespace ui {
class Animator;
}

// The two projectiles a cannon fires.
enum class CanonBullet { CircleSaw = 0, Bomb = 1 };

inline constexpr EnumEntry kCanonBulletNames[] = {{0, "CircleSaw"}, {1, "Bomb"}};
constexpr std::span<const EnumEntry> EnumNames(CanonBullet) { return kCanonBulletNames; }

// A cannon: from the frame play starts it fires a projectile at once and then every
// timeBtwShoot seconds of game time (so never while the game is paused) until play ends. A shot
// sounds, flashes and recoils (the animator's "shoot" clip), then takes the first spent (inactive)
// projectile of its own or makes a new one under the level, puts it at the muzzle, and a frame
// later starts it as play would and adds forceShoot along the muzzle's up axis. Projectiles
// already fired fly on after play ends.
class CannonObject final : public ObjectBase {
 public:
  CannonObject() = default;

  CanonBullet canonBulletType = CanonBullet::CircleSaw;
  // Seconds of game time between shots.
  float timeBtwShoot = 0.5f;
  // World units per second added to a projectile's velocity along the muzzle's up axis.
  float forceShoot = 0.0f;
  ClipPtr shootAudioClip;
  // Shows the projectile loaded in the barrel.
  Ref<SpriteRenderer> canonBulletSprite;
  // The muzzle: where projectiles appear, how they are turned and (its up axis) where they go.
  Ref<Transform> shootPos;
  // The projectile templates, indexed by CanonBullet.
  std::vector<Prefab> canonBullets;
  // The projectile pictures shown in the barrel, indexed by CanonBullet.
  std::vector<std::string> canonBulletSprites;
  // Set on the first frame: the template of canonBulletType.
  Prefab canonBulletChoose;
  // Taken from the cannon's own object on the first frame.
  Ref<ui::Animator> animator;
  // The loaded level: parent of new projectiles (the scene's root without a level).
  Ref<Transform> levelTrans;
  bool isStarted = false;
  // Game time of the last shot.
  double timeCurrent = 0.0;
  // The muzzle flash.
  Ref<ParticleSystem> shootParticle;
  // Every projectile this cannon has made, in the order made.
  std::vector<Ref<ObjectBase>> objectBasePool;

  // Chooses the projectile and shows it in the barrel.
  void Start() override;
  // Firing starts with a shot at once.
  void StartGame() override;
  // Firing stops; what is in the air flies on.
  void EndGame() override;

  // Fires the "shoot" trigger and the shot.
  void Shoot();
  // A projectile ready to fire: the first spent one, activated and set up again, else a new one
  // at the muzzle under the level. Null when the template cannot be made.
  ObjectBase* GetObject();

  // File fields: every field above but animator, levelTrans, isStarted, timeCurrent and the pool.
  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine ShotRoutine();
  // The muzzle, or the cannon itself without one.
  Transform& Muzzle();
};

}  // namespace ink
