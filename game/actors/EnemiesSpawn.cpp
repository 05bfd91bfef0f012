/*
 * Shows the hive look for the current game mode, releases pooled bees when play starts and later
 * reports on or stops them. StartGame fills listEnemies through ReleaseBee, and the stop and death
 * checks walk that list within the bound countedBees gives. A limit registered at program start
 * caps the bee count a hive may ask for.
 */
#include "game/actors/EnemiesSpawn.h"

#include <algorithm>

#include "engine/assets/FieldLimits.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/WaitFor.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/ActorTuning.h"
#include "game/actors/EnemyCharacter.h"
#include "game/actors/EnemyMovement.h"
#include "game/session/GameManager.h"
#include "game/session/PoolingSystem.h"

namespace ink {

void EnemiesSpawn::Reflect(FieldVisitor& v) {
  v.Field("numberOfEnemies", numberOfEnemies);
  v.Field("hivesObject", hivesObject);
  v.Field("themesObject", themesObject);
}

void EnemiesSpawn::Start() {
  for (const Ref<GameObject>& look : themesObject) {
    if (GameObject* o = look.get()) o->SetActive(false);
  }
  GameManager* game = GameManager::Instance();
  // The mode's number is the index into themesObject; a mode past its end leaves every look
  // hidden.
  auto mode = static_cast<size_t>(ToInt(game ? game->gameMode : GameMode::NORMAL));
  if (mode < themesObject.size()) {
    if (GameObject* o = themesObject[mode].get()) o->SetActive(true);
  }
}

// Disabling the hive during the closing delay cancels CloseHive, so its sprites keep their sorting
// order.
void EnemiesSpawn::OnDisable() { StopAllCoroutines(); }

void EnemiesSpawn::StartGame(GameMode gameMode) {
  for (int i = 0; i < numberOfEnemies; ++i) ReleaseBee(gameMode);
  if (gameObject().activeInHierarchy()) StartCoroutine(CloseHive());
}

void EnemiesSpawn::ReleaseBee(GameMode gameMode) {
  PoolingSystem* pools = PoolingSystem::Instance();
  GameObject* object = pools ? pools->SpawnBee() : nullptr;
  EnemyCharacter* bee = object ? object->GetComponent<EnemyCharacter>() : nullptr;
  if (!bee) {
    Log::Error("hive '{}': the bee pool gave no bee with an EnemyCharacter", gameObject().name());
    // Nothing is listed for a failed spawn, so listEnemies can end up shorter than
    // numberOfEnemies.
    return;
  }
  object->SetActive(true);
  object->transform().SetPosition(transform().position());
  bee->Init(gameMode);
  listEnemies.emplace_back(bee);
  if (EnemyMovement* movement = bee->enemyMovement.get()) {
    // A negative x scale mirrors the hive, so right (1, 0) becomes (-1, 0). Set before Active
    // starts the bee.
    movement->firstDirection = transform().right().xy() * Mathf::Sign(transform().localScale().x);
  }
  bee->Active();
}

Routine EnemiesSpawn::CloseHive() {
  co_await WaitFor::Seconds(ActorTuning::HIVE_CLOSE_DELAY);
  for (const Ref<SpriteRenderer>& sprite : hivesObject) {
    if (SpriteRenderer* s = sprite.get()) s->SetSortingOrder(ActorTuning::HIVE_CLOSED_SORTING_ORDER);
  }
}

size_t EnemiesSpawn::countedBees() const {
  // Clamped before the cast, as -1 would become a huge size_t. With 6 asked for and 4 released,
  // this gives 4.
  return std::min(static_cast<size_t>(std::max(numberOfEnemies, 0)), listEnemies.size());
}

void EnemiesSpawn::StopEnemies() {
  for (size_t i = 0; i < countedBees(); ++i) {
    EnemyCharacter* bee = listEnemies[i].get();
    if (bee && bee->gameObject().activeSelf()) bee->Deactivate();
  }
}

// A destroyed or inactive bee counts as dead, so the answer is also true before any release.
bool EnemiesSpawn::IsDeadAllBee() const {
  for (size_t i = 0; i < countedBees(); ++i) {
    EnemyCharacter* bee = listEnemies[i].get();
    if (bee && bee->gameObject().activeSelf()) return false;
  }
  return true;
}

INK_REGISTER_COMPONENT(EnemiesSpawn)

namespace {
[[maybe_unused]] const bool beesLimited = [] {
  FieldLimits::Register<EnemiesSpawn>([](const EnemiesSpawn& hive, std::string& field) -> std::string {
    // An empty string accepts the hive: 100 bees pass, 101 return a message and name the field.
    if (hive.numberOfEnemies <= ActorTuning::MAX_BEES_PER_HIVE) return {};
    field = "numberOfEnemies";
    return FieldLimits::Beyond("the number of bees", hive.numberOfEnemies, ActorTuning::MAX_BEES_PER_HIVE);
  });
  return true;
}();
}  // namespace

}  // namespace ink
