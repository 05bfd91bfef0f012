#include "game/level_objects/TeleportObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WaitFor.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/EnemyMovement.h"
#include "game/actors/MainCharacter.h"
#include "game/common/SoundManager.h"
#include "game/session/GameManager.h"
#include "game/session/GameTags.h"

namespace ink {

void TeleportObject::AddObject(int id) {
  listObjJustGoThrough.push_back(id);
  StartCoroutine(removeID(id));
}

Routine TeleportObject::removeID(int id) {
  co_await WaitFor::SecondsRealtime(JUST_GONE_THROUGH);
  auto listed = std::find(listObjJustGoThrough.begin(), listObjJustGoThrough.end(), id);
  if (listed != listObjJustGoThrough.end()) listObjJustGoThrough.erase(listed);
}

bool TeleportObject::CheckGOJustGoThrough(int id) const {
  return std::find(listObjJustGoThrough.begin(), listObjJustGoThrough.end(), id) != listObjJustGoThrough.end();
}

void TeleportObject::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag(GameTags::LINE)) return;
  // A pinned plank or pendulum swings through: torn from its pin, its joint would drag it back.
  if (other.gameObject().GetComponentInParent<HingeJoint2D>()) return;
  TeleportObject* next = nextTeleport.get();
  if (!next) {
    Log::Info("This is one way teleport");
    return;
  }
  // Arrivals sound too, so a trip during play is heard twice.
  GameManager* game = GameManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  if (game && game->State() == STATE::INGAME && sound) sound->PlaySfx(sound->sfxGameplay, sound->teleportSound);
  MainCharacter* character = other.gameObject().GetComponentInParent<MainCharacter>();
  GameObject& traveller = character ? character->gameObject() : other.gameObject();
  if (next->CheckGOJustGoThrough(traveller.GetInstanceID())) return;  // it has just come from there
  auto* bee = other.gameObject().GetComponent<EnemyMovement>();
  if (bee) bee->isGoHoleBlack = true;
  AddObject(traveller.GetInstanceID());
  PlayEffect();
  next->PlayEffect();
  traveller.transform().SetPosition(next->transform().position());
  // The bee's path led here and means nothing on the far side: left to it, the bee would fly
  // back to this end and round again.
  if (bee && bee->isStartGame) bee->StartFinding(false);
}

void TeleportObject::PlayEffect() {
  if (ParticleSystem* effect = teleportEffect.get()) effect->Play();
}

void TeleportObject::Update() {
  if (Transform* s = swirl.get()) s->Rotate(swirlSpeed * Time::deltaTime());
}

void TeleportObject::Reflect(FieldVisitor& v) {
  v.Field("nextTeleport", nextTeleport);
  v.Field("teleportEffect", teleportEffect);
  v.Field("swirl", swirl);
  v.Field("swirlSpeed", swirlSpeed);
}

INK_REGISTER_COMPONENT(TeleportObject)

}  // namespace ink
