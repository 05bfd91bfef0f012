/*
 * Finds the cheapest cell route between two points on a scanned grid and turns it into waypoints.
 * FindPath picks a start and an end node in the same area, Search runs A* between their cells, and
 * the smoother reduces the cell chain. Within Search, Prepare must come first, since it sizes the
 * arrays and opens a new generation; Relax then treats a node with an older stamp as unseen. The
 * heap and the search share slots_, which tells open cells from closed ones.
 */
#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingTuning.h"

namespace ink {

namespace {

constexpr uint32_t STRAIGHT = PathfindingTuning::STRAIGHT_COST;
constexpr uint32_t DIAGONAL = PathfindingTuning::DIAGONAL_COST;

// Octile distance in the same integer units as the step costs, so it never overestimates.
uint32_t Octile(int dx, int dy) {
  // For dx = 5 and dy = -2, a is 5 and b is 2: two diagonal steps cover the shorter axis and three
  // straight steps remain.
  uint32_t a = static_cast<uint32_t>(std::abs(dx));
  uint32_t b = static_cast<uint32_t>(std::abs(dy));
  return a > b ? STRAIGHT * (a - b) + DIAGONAL * b : STRAIGHT * (b - a) + DIAGONAL * a;
}

}  // namespace

void PathFinder::Prepare(int cellCount) {
  if (states_.size() != static_cast<size_t>(cellCount)) {
    // Stamp 0 never belongs to a running search, because the increment below makes 1 the first
    // generation. Fresh nodes therefore read as unseen.
    states_.assign(static_cast<size_t>(cellCount), NodeState{0, 0, 0, -1, 0, 0});
    slots_.assign(static_cast<size_t>(cellCount), CLOSED);
    generation_ = 0;
  }
  if (++generation_ == 0) {  // after 4 billion searches the stamps wrap: start them afresh
    for (NodeState& s : states_) s.generation = 0;
    generation_ = 1;
  }
}

// On the first visit in a search the node gets its heuristic and enters the heap. Later visits
// count only if they are cheaper and the node is still open; then g and parent change, while h
// stays, as the goal is fixed. Closed nodes are not reopened, which keeps routes cheapest only
// while the heuristic drops by no more than the step cost between neighbours.
inline void PathFinder::Relax(int32_t cell, int x, int y, uint32_t g, int32_t parent) {
  NodeState& s = states_[static_cast<size_t>(cell)];
  if (s.generation != generation_) {
    s = {g, Octile(x - goalX_, y - goalY_), generation_, parent, static_cast<int16_t>(x), static_cast<int16_t>(y)};
    heap_.Push(cell, g + s.h, s.h);
  } else if (g < s.g && slots_[static_cast<size_t>(cell)] != CLOSED) {
    s.g = g;
    s.parent = parent;
    heap_.Decrease(cell, g + s.h, s.h);
  }
}

bool PathFinder::Search(const GridGraph& graph, int32_t startCell, int32_t goalCell, std::vector<int32_t>& cells) {
  cells.clear();
  expanded_ = 0;
  cost_ = 0;
  const GridLayout& layout = graph.layout();
  std::span<const uint8_t> walkable = graph.walkableCells();
  const int count = static_cast<int>(walkable.size());
  // The range checks stand before the walkable lookups, so an index outside the array is refused
  // without being read.
  if (startCell < 0 || goalCell < 0 || startCell >= count || goalCell >= count || !walkable[startCell] ||
      !walkable[goalCell]) {
    return false;
  }
  Prepare(count);
  const uint8_t* w = walkable.data();
  const int stride = layout.stride();
  // Relax reads the goal for its heuristic, so this precedes the first call. With a stride of 10,
  // cell 23 is x = 3, y = 2.
  goalX_ = goalCell % stride;
  goalY_ = goalCell / stride;
  // The heap gets the slot array only after Prepare, which may have reallocated it.
  heap_.Reset(slots_.data());
  Relax(startCell, startCell % stride, startCell / stride, 0, -1);
  while (!heap_.empty()) {
    const int32_t cur = heap_.PopMin();
    slots_[static_cast<size_t>(cur)] = CLOSED;
    ++expanded_;
    // Stops when the goal is popped, not when it is first reached, since its cost can still fall
    // while it is open.
    if (cur == goalCell) break;
    const NodeState& s = states_[static_cast<size_t>(cur)];
    const uint32_t g = s.g;
    const int x = s.x, y = s.y;
    const uint32_t gs = g + STRAIGHT, gd = g + DIAGONAL;
    // The border of blocked cells means no neighbour lookup ever leaves the array.
    const bool east = w[cur + 1], west = w[cur - 1], north = w[cur + stride], south = w[cur - stride];
    if (east) Relax(cur + 1, x + 1, y, gs, cur);
    if (west) Relax(cur - 1, x - 1, y, gs, cur);
    if (north) Relax(cur + stride, x, y + 1, gs, cur);
    if (south) Relax(cur - stride, x, y - 1, gs, cur);
    // A diagonal needs both side cells open: with north blocked, the north-east cell is not
    // entered from here even if it is walkable.
    if (east && north && w[cur + stride + 1]) Relax(cur + stride + 1, x + 1, y + 1, gd, cur);
    if (west && north && w[cur + stride - 1]) Relax(cur + stride - 1, x - 1, y + 1, gd, cur);
    if (east && south && w[cur - stride + 1]) Relax(cur - stride + 1, x + 1, y - 1, gd, cur);
    if (west && south && w[cur - stride - 1]) Relax(cur - stride - 1, x - 1, y - 1, gd, cur);
  }
  const NodeState& goal = states_[static_cast<size_t>(goalCell)];
  // CLOSED alone proves nothing, as it may remain from an earlier search or from Prepare; the
  // stamp ties it to this one.
  if (goal.generation != generation_ || slots_[static_cast<size_t>(goalCell)] != CLOSED) return false;
  cost_ = goal.g;
  // Parents lead from the goal back to the start, whose parent -1 ends the loop, so the chain is
  // reversed afterwards.
  for (int32_t c = goalCell; c >= 0; c = states_[static_cast<size_t>(c)].parent) cells.push_back(c);
  std::reverse(cells.begin(), cells.end());
  return true;
}

bool PathFinder::FindPath(const GridGraph& graph, Vector2 start, Vector2 end, std::vector<Vector3>& waypoints,
                          std::string& error) {
  waypoints.clear();
  if (!graph.isScanned()) {
    error = "the grid graph has not been scanned";
    return false;
  }
  NodeInfo from = graph.GetNearest(start);
  if (!from.valid) {
    error = fmt::format("no walkable node within {} of the start ({}, {})", graph.maxNearestDistance, start.x, start.y);
    return false;
  }
  NodeInfo to = graph.GetNearest(end);
  if (!to.valid || to.area != from.area) to = graph.GetNearestInArea(end, from.area);
  if (!to.valid) {  // only a point that is not a number finds no node of the start's own area
    error = fmt::format("the end point ({}, {}) is not a valid position", end.x, end.y);
    return false;
  }
  const GridLayout& layout = graph.layout();
  // Both nodes share an area, so the search always succeeds.
  Search(graph, layout.CellOf(from.x, from.y), layout.CellOf(to.x, to.y), cells_);
  smoother_.Smooth(layout, graph.walkableCells(), cells_, waypoints);
  return true;
}

}  // namespace ink
