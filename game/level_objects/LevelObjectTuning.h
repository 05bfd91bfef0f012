#pragma once

namespace ink {

// Tuning of the simple level bodies, with units.
struct LevelObjectTuning {
  // Relative speed (world units per second) above which a big stone kills what it hits.
  static constexpr float STONE_KILL_SPEED = 5.0f;
  // Relative speed (world units per second) above which a touch cracks a crackable block.
  static constexpr float CRACK_SPEED = 0.05f;
  // Seconds the crack effect lives on after the block has gone.
  static constexpr float CRACK_EFFECT_LIFETIME = 3.0f;
  // Seconds of game time the screen bounds wait before they take their places, so the camera
  // has been fitted to the screen first.
  static constexpr float BOUNDS_DELAY = 0.2f;
  // World units between the top and bottom edges of the view and the walls beyond them.
  static constexpr float BOUNDS_MARGIN = 1.0f;
  // Scale of the smoke puff of an object that dissolves in poison.
  static constexpr float DISSOLVE_SMOKE_SCALE = 1.5f;
};

}  // namespace ink
