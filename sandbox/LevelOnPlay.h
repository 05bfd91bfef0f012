#pragma once

#include "game/level_objects/ObjectBase.h"
#include "game/session/GameManager.h"

namespace ink {

// A sandbox level object that hands the director's start and end of play to the session
// controller, which starts and ends the level (its hives, characters and own objects) as the
// game does.
class LevelOnPlay final : public ObjectBase {
 public:
  LevelOnPlay() = default;

  void Start() override {}
  void StartGame() override {
    if (GameManager* game = GameManager::Instance()) game->StartGame();
  }
  void EndGame() override {
    if (GameManager* game = GameManager::Instance()) game->EndGame();
  }
};

}  // namespace ink
