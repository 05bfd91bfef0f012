#pragma once

#include "engine/core/SceneSystem.h"

namespace ink {

// Once a frame, writes the saved-data changes that wait because another program held the file
// locked, so they reach the disk soon after it is free even when the game writes nothing more.
class PrefsFlushSystem final : public SceneSystem {
 public:
  // Adds the system to every frame; once per run, however often it is called.
  static void Install();

  void AfterRoutines() override;
};

}  // namespace ink
