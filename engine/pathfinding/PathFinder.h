#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/pathfinding/NodeHeap.h"
#include "engine/pathfinding/PathSmoother.h"

namespace ink {

class GridGraph;

// A* over a scanned grid graph: 8 neighbours, diagonal steps only between two walkable side
// neighbours, the octile distance as heuristic, an indexed 4-ary heap as open list. Search state
// lives in arrays stamped per search, so nothing is cleared or allocated per search once the
// arrays have grown to the grid. Deterministic: the same grid and query give the same path.
class PathFinder {
 public:
  // The whole query behind a path request: the start node is the walkable node nearest `start`;
  // the end node is the node nearest `end` in the start node's area (the closest reachable point
  // when the target is walled off). Fills `waypoints` with the smoothed route. False, with
  // `error` set and no waypoints, when the graph is unscanned or no walkable node lies near the
  // start.
  bool FindPath(const GridGraph& graph, Vector2 start, Vector2 end, std::vector<Vector3>& waypoints,
                std::string& error);

  // The cheapest chain of padded cells from `startCell` to `goalCell` (both included); false and
  // empty when either cell is blocked or they are not connected.
  bool Search(const GridGraph& graph, int32_t startCell, int32_t goalCell, std::vector<int32_t>& cells);

  // Nodes taken off the open list by the last search.
  int lastExpanded() const { return expanded_; }
  // Cost of the last path found, in thousandths of a node (see PathfindingTuning).
  uint32_t lastCost() const { return cost_; }

 private:
  struct NodeState {
    uint32_t g;
    uint32_t h;
    uint32_t generation;
    int32_t parent;
    int16_t x, y;  // padded grid coordinates, so the heuristic never divides
  };
  static constexpr int32_t CLOSED = -1;

  void Prepare(int cellCount);
  void Relax(int32_t cell, int x, int y, uint32_t g, int32_t parent);

  std::vector<NodeState> states_;
  std::vector<int32_t> slots_;  // heap slot of each open cell, CLOSED once expanded
  NodeHeap heap_;
  uint32_t generation_ = 0;
  int goalX_ = 0;
  int goalY_ = 0;
  int expanded_ = 0;
  uint32_t cost_ = 0;
  std::vector<int32_t> cells_;
  PathSmoother smoother_;
};

}  // namespace ink
