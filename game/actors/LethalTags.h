#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "game/session/DieReason.h"
#include "game/session/GameTags.h"

namespace ink {

// What touching `other` kills with: spikes, poison and the level's upper and lower bounds,
// tested in that order; empty for anything else. Characters and bees both die of these.
inline std::optional<DieReason> LethalTagReason(const GameObject& other) {
  if (other.CompareTag(GameTags::PIKE)) return DieReason::Pike;
  if (other.CompareTag(GameTags::POISON)) return DieReason::Poison;
  if (other.CompareTag(GameTags::DIE_UP)) return DieReason::BoundUp;
  if (other.CompareTag(GameTags::DIE_DOWN)) return DieReason::BoundDown;
  return std::nullopt;
}

}  // namespace ink
