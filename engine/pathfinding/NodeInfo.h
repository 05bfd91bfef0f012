#pragma once

#include "engine/math/Vector2.h"

namespace ink {

// A node of a grid graph as seen at the time of the query. Read the area again after a rescan:
// GridGraph::IsPathPossible does, by index.
struct NodeInfo {
  bool valid = false;     // false: no such node (unscanned graph, nothing walkable near the point)
  int index = -1;         // x + y * width
  int x = -1;
  int y = -1;
  Vector2 position;       // the node's centre, world units
  bool walkable = false;
  int area = 0;           // connected area, 1 and up; 0 for a blocked node
};

}  // namespace ink
