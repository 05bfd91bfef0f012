#pragma once

#include <string>
#include <vector>

namespace ink {

class GameObject;

// Checks that what a level's objects drive is there, for the level tool: a switch that drives
// no door, and a door that no switch drives (it can never move). The game itself plays such a
// level as it stands.
class LevelObjectLinks {
 public:
  // One line per fault among the level's active objects, naming the object.
  static std::vector<std::string> Faults(const GameObject& level);
};

}  // namespace ink
