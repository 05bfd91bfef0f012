/*
 * Names the game's six own physics layers and sets which pairs collide, both driven by one table,
 * so a layer added there gets its name and its pairings together.
 */
#include "game/session/GameLayers.h"

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace ink {

namespace {

struct Layer {
  int number;
  const char* name;
};

constexpr std::array<Layer, 6> kLayers = {{{GameLayers::MAP, "Map"},
                                           {GameLayers::LINE, "Line"},
                                           {GameLayers::CHARACTER, "Character"},
                                           {GameLayers::BEE, "Bee"},
                                           {GameLayers::OBJECT, "Object"},
                                           {GameLayers::TRIGGER, "Trigger"}}};

bool Meet(int a, int b) {
  if (a == GameLayers::BEE && b == GameLayers::BEE) return false;
  if (a == GameLayers::TRIGGER && b == GameLayers::TRIGGER) return false;
  return true;
}

}  // namespace

void GameLayers::Register() {
  for (const Layer& layer : kLayers) PhysicsLayers::SetName(layer.number, layer.name);
  for (const Layer& a : kLayers) {
    // The last argument says whether to ignore the pair, hence the negation. The loops also pair
    // each layer with itself, which is how the Bee and Trigger exceptions are reached.
    for (const Layer& b : kLayers) Physics2D::IgnoreLayerCollision(a.number, b.number, !Meet(a.number, b.number));
  }
}

}  // namespace ink
