#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/session/GameMode.h"

namespace ink {

class GameManager;
class Renderer;

// One headless play of one level in the real game scene: load it, draw a line along world points
// with the pointer, and run until the level is won or lost. Each run starts from fresh saved data
// and a seeded random source, so the same line gives the same outcome.
class LevelRun {
 public:
  struct Target {
    int level = 1;
    GameMode mode = GameMode::NORMAL;
    std::filesystem::path file;  // a level file instead of a numbered level
  };
  struct Outcome {
    bool loaded = false;
    bool started = false;  // a line was finished and play began
    bool won = false;
    float seconds = 0.0f;  // from the start of play to the outcome
    int stars = 0;
    float ink = 0.0f;      // world units of line drawn
    std::string summary() const;
  };

  LevelRun(Target target, uint64_t seed, bool draw);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  bool loaded() const;
  // Drags the pointer through the points (world units) at `unitsPerSecond`, then lifts it.
  void DrawLine(const std::vector<Vector2>& points, float unitsPerSecond = 12.0f);
  // Runs until the outcome is decided (or `maxSeconds` of play pass) and reports it.
  Outcome Finish(float maxSeconds = 9.0f);
  // Runs `seconds` more, then writes the frame (needs `draw`).
  bool Screenshot(float seconds, const std::filesystem::path& file, std::string& error);

  // Loads the clips and skeletons and names the layers; once per process.
  static void PrepareProcess();

 private:
  // One frame; `input` feeds the pointer after the input state of the last frame is cleared.
  void Frame(const std::function<void()>& input = {});
  void Frames(int count);
  GameManager* game() const;

  Target target_;
  std::unique_ptr<Renderer> renderer_;
  std::filesystem::path tempData_;
};

}  // namespace ink
