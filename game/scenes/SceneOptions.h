#pragma once

#include <filesystem>

namespace ink {

// How the game's scenes are put together for this run.
struct SceneOptions {
  // Designers' mode: play this level file instead of the numbered levels.
  std::filesystem::path levelFile;
  // Show the frame-rate read-out in the corner.
  bool showFps = false;
  // Open on the play screen over home instead of home itself, whatever the saved data says:
  // designers' mode, the level tools and the tests that drive play directly.
  bool playAtOnce = false;
};

}  // namespace ink
