#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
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
    bool byAsset = false;        // the number names the asset, past the level-order table
    // The level's resource path, or the file.
    std::string name() const;
  };
  // The most ink a line may use, and the most that still earns three and two stars.
  struct Ink {
    float total = 0.0f;
    float threeStars = 0.0f;
    float twoStars = 0.0f;
  };
  // A body of the level, axis-aligned: its middle and half its size.
  struct Box {
    Vector2 centre;
    Vector2 half;
  };
  // What a player sees before drawing, in world units.
  struct Layout {
    std::vector<Box> characters;
    std::vector<Vector2> hives;
    int bees = 0;  // of every hive
    std::vector<Box> bodies;  // the level's moving bodies: stones, blocks, planks
    Ink ink;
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
  // The level as loaded, before any line; empty when it did not load.
  Layout layout() const;
  // The height of the first level ground under `from`, or `from.y - depth` when there is none.
  float GroundBelow(Vector2 from, float depth = 20.0f) const;
  // Drags the pointer through the points (world units) at `unitsPerSecond`, then lifts it.
  void DrawLine(const std::vector<Vector2>& points, float unitsPerSecond = 12.0f);
  // Runs until the outcome is decided (or `maxSeconds` of play pass) and reports it.
  Outcome Finish(float maxSeconds = 9.0f);
  // Runs `seconds` more, then writes the frame (needs `draw`).
  bool Screenshot(float seconds, const std::filesystem::path& file, std::string& error);
  // Runs `seconds` more, then the frame (needs `draw`; empty, with a message in `error`, without).
  Image Capture(float seconds, std::string& error);

  // World units along a drag's points.
  static float LineLength(const std::vector<Vector2>& points);
  // Every level that has a file, NORMAL first, each mode in order.
  static std::vector<Target> Shipped();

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
