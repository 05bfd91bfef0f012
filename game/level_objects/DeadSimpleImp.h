#pragma once

#include "engine/core/Behaviour.h"
#include "game/level_objects/IDead.h"

namespace ink {

// Marks what a laser may kill (the beam looks for it on the object hit or an ancestor and then
// kills the first IDead of the marked object, which may be another one, such as a character's).
// As an IDead of its own it deactivates the object, whatever the reason.
class DeadSimpleImp final : public Behaviour, public IDead {
 public:
  DeadSimpleImp() = default;

  void DeadAction(DieReason dieReason) override;
};

}  // namespace ink
