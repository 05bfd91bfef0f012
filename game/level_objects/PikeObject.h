#pragma once

#include "engine/core/Behaviour.h"
#include "game/level_objects/IDead.h"

namespace ink {

// Spikes. What they do to others is read from their tag, "Pike"; this component only lets
// hazards destroy them.
class PikeObject final : public Behaviour, public IDead {
 public:
  PikeObject() = default;

  // Deactivates the object, whatever the reason.
  void DeadAction(DieReason dieReason) override;
};

}  // namespace ink
