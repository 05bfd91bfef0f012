#pragma once

#include <cstdint>
#include <vector>

#include "tools/levelrun/Candidate.h"
#include "tools/levelrun/Verdict.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// One line played on a level with the game's own simulation, seed after seed, until it loses.
class LineTrial {
 public:
  // How fast the tool draws (world units a second), as a player's steady finger.
  static constexpr float kDrawSpeed = 12.0f;

  static Verdict Play(const LevelRun::Target& target, const std::vector<Vector2>& line,
                      const std::vector<uint64_t>& seeds, float unitsPerSecond = kDrawSpeed);
};

}  // namespace ink
