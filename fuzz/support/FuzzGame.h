#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

class Drawer;
class GameManager;
class LevelManager;
class Scene;

namespace fuzz {

// A fresh headless game scene for one fuzz input, built as the game builds it, over saved data
// in memory, with the clock at zero and a fixed seed, so an input replays the same way every time.
// The process is prepared (layers, a quiet log) on the first one.
class FuzzGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  FuzzGame();
  ~FuzzGame();
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;

  Scene& scene() { return *scene_; }
  GameManager& game() { return *game_; }
  // Makes `level` the current level as the session controller does after loading one.
  void Play(LevelManager& level);
  // The drawer's own calls, as a finger draws through the points (world units) and lifts.
  void Draw(const std::vector<Vector2>& points);
  void Step(int frames);

 private:
  Scene* scene_ = nullptr;
  GameManager* game_ = nullptr;
  Drawer* drawer_ = nullptr;
};

}  // namespace fuzz
}  // namespace ink
