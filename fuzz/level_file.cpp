// Level and template files: a file is instantiated into the game scene as the session controller
// loads a level; when its root is a level, play starts and runs for half a second.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "fuzz/support/FuzzGame.h"
#include "fuzz/support/JsonMutator.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ink;
  nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  fuzz::FuzzGame game;
  LoadError error;
  GameObject* root = PrefabLoader::InstantiateJson(document, "fuzz level", game.scene(), {}, error);
  if (!root) return 0;
  if (auto* level = root->GetComponent<LevelManager>()) {
    game.Play(*level);
    game.game().StartGame();
  }
  game.Step(30);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return ink::fuzz::JsonMutator::Mutate(data, size, maxSize, seed);
}
