/*
 * Checks switches and doors against each other in two passes: each switch must have a target, and
 * each door must be the target of a gathered switch; each failure adds one line.
 */
#include "game/level_objects/LevelObjectLinks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/level_objects/CongTacObject.h"
#include "game/level_objects/DoorInteract.h"

namespace ink {

std::vector<std::string> LevelObjectLinks::Faults(const GameObject& level) {
  std::vector<std::string> faults;
  std::vector<CongTacObject*> switches = level.GetComponentsInChildren<CongTacObject>();
  for (const CongTacObject* s : switches) {
    if (!s->objectInteractWhenActive) {
      faults.push_back(fmt::format("switch '{}' drives no door: set its objectInteractWhenActive", s->gameObject().name()));
    }
  }
  for (const DoorInteract* door : level.GetComponentsInChildren<DoorInteract>()) {
    // One matching switch is enough; several may share a door without a fault.
    bool driven = std::any_of(switches.begin(), switches.end(),
                              [door](const CongTacObject* s) { return s->objectInteractWhenActive.get() == door; });
    if (!driven) faults.push_back(fmt::format("door '{}' is driven by no switch and never moves", door->gameObject().name()));
  }
  return faults;
}

}  // namespace ink
