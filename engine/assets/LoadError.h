#pragma once

#include <string>

namespace ink {

// Where a file was refused and why, for the one error line that reports it.
struct LoadError {
  std::string file;       // resource path or file name
  std::string object;     // path of names from the root, "Level 3/Hive 1"
  std::string component;  // class name, when the fault is in a component
  std::string field;      // field name, with list positions: "conditions[1].cost"
  std::string message;

  explicit operator bool() const { return !message.empty(); }
  // "Level/Level 3: object 'Level 3/Hive 1', component EnemiesSpawn, field numberOfEnemies: ..."
  std::string ToString() const;
};

}  // namespace ink
