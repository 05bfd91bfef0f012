#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/session/GameMode.h"

namespace ink {

class EnemyMovement;
class SkeletonAnimation;

// A pooled bee's look and its switch between rest and flight; the steering is EnemyMovement's.
// The skeleton stays upright whichever way the body turns.
class EnemyCharacter final : public Behaviour {
 public:
  EnemyCharacter() = default;
  EnemyCharacter(const EnemyCharacter&) = delete;
  EnemyCharacter& operator=(const EnemyCharacter&) = delete;

  Ref<EnemyMovement> enemyMovement;  // "enemyMovemnt" in template files
  Ref<SkeletonAnimation> beeAnim;
  // The skeleton skin for each game mode, by the mode's number.
  std::vector<std::string> skinBees;
  std::string flyAnim;
  std::string idleAnim;
  int gameMode = 0;

  // Dresses the bee for the mode, rests it and aims it (not yet in play).
  void Init(GameMode mode);
  // Flies: the launch starts.
  void Active();
  // Rests where it is.
  void Deactivate();
  // Sets the launch direction from the vector's x and y.
  void GoStraight(Vector3 direction);

  // File fields: enemyMovemnt, beeAnim, skinBees, flyAnim, idleAnim.
  void Reflect(FieldVisitor& v) override;

 protected:
  void LateUpdate() override;

 private:
  void Play(const std::string& animation);
};

}  // namespace ink
