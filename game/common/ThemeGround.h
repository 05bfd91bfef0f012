#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/GroundProfile.h"
#include "game/session/GameMode.h"

namespace ink {

class SplineShapeRenderer;

// Dresses a level's ground shape by the level's game mode (not by the theme): with two profiles
// each mode has its own; with one the shape shows in the normal mode only; with none it hides.
class ThemeGround final : public Behaviour {
 public:
  Ref<SplineShapeRenderer> shape;  // its own renderer when not set
  std::vector<GroundProfile> themeShape;
  GameMode gameMode = GameMode::NORMAL;

  // Called by the level when its mode is set.
  void PostInit(GameMode mode);

  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
