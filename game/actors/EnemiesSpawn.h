#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/session/GameMode.h"

namespace ink {

class EnemyCharacter;
class SpriteRenderer;

// A hive. When play starts it releases its bees at once from the bee pool, dressed for the game
// mode and launched the way the hive faces (a hive mirrored by a negative x scale launches them
// to the left); half a second later its sprites are drawn over them. It shows the look of the
// current game mode and answers whether all of its bees are gone.
class EnemiesSpawn final : public Behaviour {
 public:
  EnemiesSpawn() = default;
  EnemiesSpawn(const EnemiesSpawn&) = delete;
  EnemiesSpawn& operator=(const EnemiesSpawn&) = delete;

  int numberOfEnemies = 4;
  // The bees released, in release order.
  std::vector<Ref<EnemyCharacter>> listEnemies;
  std::vector<Ref<SpriteRenderer>> hivesObject;
  // One look per game mode, by the mode's number.
  std::vector<Ref<GameObject>> themesObject;

  // Releases numberOfEnemies bees (none for 0 or less).
  void StartGame(GameMode gameMode);
  // The bees still flying rest where they are.
  void StopEnemies();
  // Whether no bee of this hive is in play any more; true for a hive without bees.
  bool IsDeadAllBee() const;

  // File fields: numberOfEnemies, hivesObject, themesObject.
  void Reflect(FieldVisitor& v) override;

 protected:
  // Shows the current mode's look.
  void Start() override;
  void OnDisable() override;

 private:
  void ReleaseBee(GameMode gameMode);
  Routine CloseHive();
  // The bees counted by StopEnemies and IsDeadAllBee.
  size_t countedBees() const;
};

}  // namespace ink
