#include "game/level_objects/BombBlast.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/level_objects/IDead.h"
#include "game/common/SoundManager.h"
#include "game/session/EffectManager.h"

namespace ink {

void BombBlast::Go(Scene& scene) const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxGameplay, sound->explosion_bomb);
  Harm();
  Show(scene);
}

void BombBlast::Harm() const {
  // A death can deactivate, and a lost level stop, what is still to be visited: hold the
  // colliders by reference and skip those gone.
  std::vector<Ref<Collider2D>> found;
  for (Collider2D* c : Physics2D::OverlapCircleAll(centre, radius, layers)) found.emplace_back(c);
  std::unordered_set<const GameObject*> killed;
  std::unordered_set<const Rigidbody2D*> pushed;
  for (const Ref<Collider2D>& ref : found) {
    Collider2D* collider = ref.get();
    if (!collider) continue;
    GameObject& object = collider->gameObject();
    if (IDead* dead = object.GetComponent<IDead>(); dead && killed.insert(&object).second) {
      dead->DeadAction(DieReason::Bomb);
      if (EffectManager* effects = EffectManager::Instance()) {
        effects->SpawnEffect(collider->transform().position(), VICTIM_SMOKE_SCALE);
      }
    }
    collider = ref.get();
    Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
    if (body && pushed.insert(body).second) {
      body->AddForce((collider->ClosestPoint(centre) - centre) * PUSH_PER_UNIT, ForceMode2D::Impulse);
    }
  }
}

void BombBlast::Show(Scene& scene) const {
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->SpawnEffect({centre.x, centre.y, 0.0f}, radius * CLOUD_SMOKE_PER_RADIUS);
  }
  if (flash.isSet()) {
    if (GameObject* fire = flash.Instantiate(scene)) {
      Transform& t = fire->transform();
      t.SetPositionAndRotation({centre.x, centre.y, 0.0f}, 0.0f);
      t.SetLocalScale(t.localScale() * radius);
      scene.Destroy(*fire, FLASH_LIFETIME);
    }
  }
  ShakeView();
}

void BombBlast::ShakeView() {
  Camera* camera = Camera::main();
  if (!camera) return;
  GameObject& holder = camera->gameObject();
  // A shake still running ends first, so the view comes back to where it rests.
  Tweens::Kill(holder, true);
  Transform& view = camera->transform();
  const Vector3 rest = view.position();
  Ref<Transform> ref(&view);
  auto jolt = [ref, rest](float t) {
    if (Transform* v = ref.get()) {
      // Two unrelated frequencies wobble it about, dying away; no random draw, so a seeded run's
      // bees fly as they would without the shake.
      float fade = SHAKE_AMPLITUDE * (1.0f - t);
      v->SetPosition(rest + Vector3(fade * std::sin(t * 47.0f), fade * std::cos(t * 61.0f), 0.0f));
    }
  };
  auto progress = std::make_shared<float>(0.0f);
  Tweens::To([progress] { return *progress; },
             [progress, jolt](float t) {
               *progress = t;
               jolt(t);
             },
             1.0f, SHAKE_SECONDS, &holder)
      .OnComplete([ref, rest] {
        if (Transform* v = ref.get()) v->SetPosition(rest);
      });
}

}  // namespace ink
