/*
 * Checks the grid search and the smoothing that turns its cells into waypoints. Seeded clutter
 * gives many different grids, and the results are held to independent measures: a plain Dijkstra
 * for cost, the graph's own reachability test for refusals, and line of sight between waypoints.
 * Two further tests use layouts simple enough to work out by hand, an almost empty 5 x 5 grid and
 * open ground. The last one repeats queries in another order and on a second graph, so state kept
 * inside a finder between searches must not show in its answers.
 */
#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/pathfinding/PathFinder.h"
#include "tests/engine/pathfinding/PathfindingFixture.h"

namespace ink {
namespace {

constexpr uint32_t kStraight = PathfindingTuning::STRAIGHT_COST;
constexpr uint32_t kDiagonal = PathfindingTuning::DIAGONAL_COST;

class PathFinderTest : public test::PathfindingFixture {
 protected:
  // Scattered discs and a few walls, as a level with its line drawn.
  void Clutter(std::mt19937& rng, int discs) {
    std::uniform_real_distribution<float> pos(-4.0f, 4.0f), size(0.1f, 0.7f);
    for (int i = 0; i < discs; ++i) obstacles.Circle({pos(rng), pos(rng)}, size(rng));
    for (int i = 0; i < 3; ++i) {
      Vector2 a(pos(rng), pos(rng));
      // The second end lies at most 2 units from the first along each axis, half of the range that
      // pos draws from.
      obstacles.Polyline({a, a + Vector2(pos(rng), pos(rng)) * 0.5f}, 0.15f);
    }
  }

  // Whether one step between the cells is a move the search may make.
  static bool LegalStep(const GridGraph& g, int from, int to) {
    auto w = g.walkableCells();
    int stride = g.layout().stride();
    // Cells are numbered row by row, so a neighbour index that runs over a row's end comes out
    // with a column difference of stride - 1 and is refused as too far.
    int dx = to % stride - from % stride, dy = to / stride - from / stride;
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) || !w[to]) return false;
    // A diagonal also needs both cells it squeezes between: from (1, 1) to (2, 2) these are (2, 1)
    // and (1, 2). One blocked side is enough to forbid it.
    return dx == 0 || dy == 0 || (w[from + dx] && w[from + dy * stride]);
  }

  // Plain Dijkstra over the same moves: the reference cost.
  static uint32_t ReferenceCost(const GridGraph& g, int start, int goal) {
    // UINT32_MAX marks a cell not reached yet, and it is also what the caller gets for a goal that
    // cannot be reached.
    std::vector<uint32_t> dist(g.walkableCells().size(), UINT32_MAX);
    using Item = std::pair<uint32_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[start] = 0;
    open.push({0, start});
    int stride = g.layout().stride();
    while (!open.empty()) {
      auto [d, c] = open.top();
      open.pop();
      // The queue cannot lower an entry in place, so a cheaper route pushes the cell again. A cell
      // queued at 30 and then at 24 is expanded at 24; the entry of 30 no longer matches dist and
      // is dropped here.
      if (d != dist[c]) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int n = c + dx + dy * stride;
          if (!LegalStep(g, c, n)) continue;
          uint32_t nd = d + (dx && dy ? kDiagonal : kStraight);
          // The inner assignment records the new cost in the same expression that queues it, so
          // dist and the newest entry agree, as the stale check above needs.
          if (nd < dist[n]) open.push({dist[n] = nd, n});
        }
      }
    }
    return dist[goal];
  }

  static bool Sees(const GridGraph& g, int a, int b) {
    return PathSmoother::HasLineOfSight(g.layout(), g.walkableCells(), a, b);
  }
  // Whether the leg a -> b crosses only cells on or beside the grid path between the path's ends.
  static bool StaysNearGridPath(const GridGraph& g, PathFinder& finder, const std::vector<Vector3>& waypoints,
                                int a, int b) {
    std::vector<int32_t> cells;
    // Waypoints hold only the smoothed path, so the grid path is found again by searching between
    // the cells of its two ends.
    finder.Search(g, CellAt(g, waypoints.front()), CellAt(g, waypoints.back()), cells);
    // The mask starts as a copy of the walkable cells, so free ground passes anywhere. What the
    // loop below adds is blocked cells on or next to the grid path, the only ones a leg may cut
    // across.
    std::vector<uint8_t> corridor(g.walkableCells().begin(), g.walkableCells().end());
    int stride = g.layout().stride();
    for (int32_t c : cells) {
      // The nine offsets are the cell itself and its eight neighbours. They are not range-checked,
      // so a path cell must not lie on the rim of the array.
      for (int off : {0, 1, -1, stride, -stride, stride + 1, stride - 1, -stride + 1, -stride - 1}) corridor[c + off] = 1;
    }
    return PathSmoother::HasLineOfSight(g.layout(), corridor, a, b);
  }

  static int CellAt(const GridGraph& g, Vector3 p) {
    return g.layout().CellOf(g.layout().ColumnAt(p.x), g.layout().RowAt(p.y));
  }
};

TEST_F(PathFinderTest, SearchFindsTheCheapestChainOfLegalSteps) {
  GridGraph& graph = MakeGraph(36, 32);
  std::mt19937 rng(11);
  Clutter(rng, 25);
  ASSERT_TRUE(graph.Scan());
  PathFinder finder;
  std::vector<int32_t> cells;
  // Both bounds are inclusive, hence the - 1.
  std::uniform_int_distribution<int> nx(0, graph.width - 1), ny(0, graph.depth - 1);
  int found = 0, refused = 0;
  for (int q = 0; q < 80; ++q) {
    NodeInfo a = graph.NodeAt(nx(rng), ny(rng)), b = graph.NodeAt(nx(rng), ny(rng));
    int from = graph.layout().CellOf(a.x, a.y), to = graph.layout().CellOf(b.x, b.y);
    bool ok = finder.Search(graph, from, to, cells);
    // The graph's reachability test decides which answer is right. The same vector serves every
    // query, so a refused search has to clear the path left by the one before.
    if (!graph.IsPathPossible(a, b)) {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(cells.empty());
      ++refused;
      continue;
    }
    ASSERT_TRUE(ok);
    ++found;
    ASSERT_EQ(cells.front(), from);
    ASSERT_EQ(cells.back(), to);
    uint32_t cost = 0;
    for (size_t i = 1; i < cells.size(); ++i) {
      ASSERT_TRUE(LegalStep(graph, cells[i - 1], cells[i])) << "step " << i;
      // LegalStep has already passed, so an index difference of 1 is a step along a row, one of
      // stride a step along a column, and what remains is diagonal.
      cost += std::abs(cells[i] - cells[i - 1]) == 1 || std::abs(cells[i] - cells[i - 1]) == graph.layout().stride()
                  ? kStraight
                  : kDiagonal;
    }
    EXPECT_EQ(cost, finder.lastCost());
    // Costs are compared rather than cells, because several different chains can tie for the
    // cheapest.
    EXPECT_EQ(cost, ReferenceCost(graph, from, to));
  }
  // Both outcomes must really occur, or the checks in the loop would prove little.
  EXPECT_GT(found, 20);
  EXPECT_GT(refused, 0);
}

TEST_F(PathFinderTest, WaypointsSeeEachOtherAndKeepTheirSpacing) {
  GridGraph& graph = MakeGraph(40, 40);
  std::mt19937 rng(5);
  Clutter(rng, 30);
  ASSERT_TRUE(graph.Scan());
  PathFinder finder;
  std::vector<Vector3> waypoints;
  std::string error;
  std::uniform_real_distribution<float> pos(-5.0f, 5.0f);
  int turning = 0, legs = 0, cutLegs = 0;
  for (int q = 0; q < 150; ++q) {
    Vector2 start(pos(rng), pos(rng)), end(pos(rng), pos(rng));
    if (!finder.FindPath(graph, start, end, waypoints, error)) continue;
    ASSERT_FALSE(waypoints.empty());
    // Two waypoints make a straight line; a third means the path bends.
    turning += waypoints.size() > 2;
    for (size_t i = 1; i < waypoints.size(); ++i) {
      int a = CellAt(graph, waypoints[i - 1]), b = CellAt(graph, waypoints[i]);
      // Only in crevices one node wide may a leg leave the clear line, cutting corners, and then
      // it stays within one node of the grid path.
      ++legs;
      if (!Sees(graph, a, b)) {
        ++cutLegs;
        EXPECT_TRUE(StaysNearGridPath(graph, finder, waypoints, a, b)) << "query " << q << " leg " << i;
      }
      // The last leg is exempt from the spacing rule, since the end must be kept wherever it
      // falls. With four waypoints, legs 1 and 2 are measured and leg 3 is not.
      if (i + 1 < waypoints.size()) {
        EXPECT_GT(Vector3::Distance(waypoints[i - 1], waypoints[i]), PathfindingTuning::MIN_WAYPOINT_SPACING)
            << "query " << q << " waypoint " << i;
      }
      EXPECT_EQ(waypoints[i].z, 0.0f);
    }
  }
  EXPECT_GT(turning, 30) << "the clutter should make most paths turn";
  // Fewer than one leg in six may cut a corner: out of 60 legs, 9 pass and 10 fail.
  EXPECT_LT(cutLegs * 6, legs) << "corner cuts stay the exception";
}

TEST_F(PathFinderTest, LineOfSightNeedsEveryCellCrossedAndBothSidesOfACorner) {
  GridGraph& graph = MakeGraph(5, 5, 1.0f, 0.0f);  // node (x, y) centred at (x - 2, y - 2)
  obstacles.Circle({0.0f, -1.0f}, 0.1f);          // blocks node (2, 1)
  ASSERT_TRUE(graph.Scan());
  const GridLayout& g = graph.layout();
  // Ends are given as node columns and rows, not world positions. The last case reaches half a
  // row's height at column 2 and so passes into the blocked node (2, 1).
  struct Case {
    int x0, y0, x1, y1;
    bool clear;
  } cases[] = {
      {1, 1, 2, 2, false},  // diagonal past the blocked corner
      {1, 2, 2, 3, true},   // diagonal with both sides free
      {0, 0, 4, 1, false},  // shallow line entering (2, 1)
      {0, 2, 4, 2, true},
      {1, 0, 1, 4, true},
      {0, 1, 3, 4, true},   // through corners whose side cells are all free
      {3, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathSmoother::HasLineOfSight(g, graph.walkableCells(), g.CellOf(c.x0, c.y0), g.CellOf(c.x1, c.y1)), c.clear)
        << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST_F(PathFinderTest, OpenGroundGivesTheStraightLine) {
  GridGraph& graph = MakeGraph(40, 60);
  ASSERT_TRUE(graph.Scan());
  PathFinder finder;
  std::vector<Vector3> waypoints;
  std::string error;
  ASSERT_TRUE(finder.FindPath(graph, {-4.9f, -7.4f}, {4.1f, 7.3f}, waypoints, error));
  ASSERT_EQ(waypoints.size(), 2u);
  // A path runs between the centres of the nodes nearest to the two points, not between the points
  // themselves.
  EXPECT_EQ(Vector2(waypoints[0]), graph.GetNearest({-4.9f, -7.4f}).position);
  EXPECT_EQ(Vector2(waypoints[1]), graph.GetNearest({4.1f, 7.3f}).position);
}

TEST_F(PathFinderTest, SameGridAndQueriesGiveTheSamePaths) {
  std::mt19937 rng(3);
  // The obstacles are laid once, before either graph is scanned, so both graphs see the same
  // ground.
  Clutter(rng, 30);
  GridGraph& first = MakeGraph(40, 40);
  GridGraph& second = MakeGraph(40, 40);
  ASSERT_TRUE(first.Scan());
  ASSERT_TRUE(second.Scan());
  PathFinder reused, fresh;
  std::vector<Vector3> a, b;
  std::string error;
  std::uniform_real_distribution<float> pos(-5.0f, 5.0f);
  std::vector<std::pair<Vector2, Vector2>> queries;
  for (int q = 0; q < 60; ++q) queries.push_back({{pos(rng), pos(rng)}, {pos(rng), pos(rng)}});
  std::vector<std::vector<Vector3>> firstRun;
  for (auto [s, e] : queries) {
    // The result is ignored on purpose of the comparison: a failed query must also leave the same
    // waypoints, whatever ran before it.
    reused.FindPath(first, s, e, a, error);
    firstRun.push_back(a);
  }
  // Again in reverse order on the reused finder, and on a fresh finder over the other graph.
  for (size_t q = queries.size(); q-- > 0;) {
    // In reverse order each query follows a different one than in the first run, which would
    // expose anything left over from the previous search.
    reused.FindPath(first, queries[q].first, queries[q].second, a, error);
    fresh.FindPath(second, queries[q].first, queries[q].second, b, error);
    EXPECT_EQ(a, firstRun[q]) << "query " << q;
    EXPECT_EQ(b, firstRun[q]) << "query " << q;
  }
}

}  // namespace
}  // namespace ink
