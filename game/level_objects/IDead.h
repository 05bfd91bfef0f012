#pragma once

#include "game/session/DieReason.h"

namespace ink {

// Anything a hazard can kill. Hazards find it on the object they hit (GetComponent<IDead>) and
// call DeadAction with what killed it; the level never calls it.
class IDead {
 public:
  virtual ~IDead() = default;

  // The object dies of `dieReason`. Called on the main thread, possibly from a contact callback;
  // an object that is already dead may be told again and must stay as it is.
  virtual void DeadAction(DieReason dieReason) = 0;
};

}  // namespace ink
