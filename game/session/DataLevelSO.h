#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldRef.h"

namespace ink {

// The play order of NORMAL levels: entry i (0-based) is the asset number played as level i + 1.
// Empty means each level plays its own asset.
struct DataLevelSO {
  std::vector<int> levelIndex;  // built by Generate
  std::string splitlevel;       // asset numbers separated by commas

  // Rebuilds levelIndex from splitlevel. A piece that is not a whole number leaves the table
  // empty (with an error), so no level is ever played from a shifted table.
  void Generate();

  void Reflect(FieldVisitor& v) { v.Field("splitlevel", splitlevel); }
};

}  // namespace ink
