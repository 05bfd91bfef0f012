// A drawn stroke's points: the text "x,y x,y ..." in world units, paths parted by ';'. Every path
// goes through the convex splitter as an outline; the first is drawn by the pen over a ground, so
// the line becomes a body and falls for half a second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ConvexSplitter.h"
#include "fuzz/support/FuzzGame.h"
#include "game/session/GameLayers.h"
#include "game/session/LevelManager.h"

namespace {

// Every number in the text, in pairs; strtof also takes "nan", "inf" and hexadecimal floats.
std::vector<std::vector<ink::Vector2>> ParsePaths(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<ink::Vector2>> paths(1);
  std::vector<float> numbers;
  auto closePairs = [&] {
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) paths.back().push_back({numbers[i], numbers[i + 1]});
    numbers.clear();
  };
  for (const char* p = text.c_str(); *p != '\0';) {
    if (*p == ';') {
      closePairs();
      paths.emplace_back();
      ++p;
      continue;
    }
    char* end = nullptr;
    float value = std::strtof(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    numbers.push_back(value);
    p = end;
  }
  closePairs();
  return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  std::vector<std::vector<Vector2>> paths = ParsePaths(data, size);
  (void)ConvexSplitter::Split(paths);

  fuzz::FuzzGame game;
  GameObject& level = game.scene().CreateGameObject("Level");
  GameObject& ground = game.scene().CreateGameObject("Ground");
  ground.SetLayer(GameLayers::MAP);
  ground.SetTag("Map");
  ground.transform().SetParent(&level.transform(), false);
  ground.transform().SetPosition({0.0f, -8.0f});
  ground.AddComponent<BoxCollider2D>().SetSize({12.0f, 2.0f});
  game.Play(level.AddComponent<LevelManager>());
  game.Draw(paths.front());
  game.Step(30);
  return 0;
}
