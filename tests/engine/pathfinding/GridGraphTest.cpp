/*
 * Scans obstacle shapes into a grid of walkable and blocked nodes and checks the answers read from
 * it: nearest nodes, joined areas and straight lines. The tests change the obstacle list or the
 * graph's settings and then scan, since answers come from the last scan and not from the shapes as
 * they stand. One test compares the grid with a plain overlap check on random shapes; others use
 * small layouts whose node positions can be worked out by hand.
 */
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/pathfinding/ObstacleGeometry.h"
#include "tests/engine/pathfinding/PathfindingFixture.h"

namespace ink {
namespace {

using GridGraphTest = test::PathfindingFixture;

// Random circles, concave star outlines of either winding and thick chains, some partly or far
// off the grid.
void AddRandomShapes(test::TestObstacles& obstacles, std::mt19937& rng) {
  std::uniform_real_distribution<float> pos(-6.0f, 6.0f), unit(0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) obstacles.Circle({pos(rng), pos(rng)}, 0.05f + 1.5f * unit(rng));
  for (int i = 0; i < 4; ++i) {
    Vector2 c(pos(rng), pos(rng));
    int n = 3 + static_cast<int>(unit(rng) * 7.0f);
    std::vector<Vector2> outline;
    for (int k = 0; k < n; ++k) {
      // The jitter stays below one sector, so the angles rise from corner to corner and the
      // outline does not cross itself.
      float angle = 6.2831853f * (static_cast<float>(k) + 0.8f * unit(rng)) / static_cast<float>(n);
      float radius = 0.3f + 1.7f * unit(rng);
      outline.push_back(c + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    if (i % 2) outline = {outline.rbegin(), outline.rend()};
    obstacles.Polygon(outline);
  }
  for (int i = 0; i < 4; ++i) {
    std::vector<Vector2> chain = {{pos(rng), pos(rng)}};
    // This can be 0, which leaves a chain of a single point.
    int n = static_cast<int>(unit(rng) * 8.0f);
    for (int k = 0; k < n; ++k) chain.push_back(chain.back() + Vector2(unit(rng) - 0.5f, unit(rng) - 0.5f) * 3.0f);
    obstacles.Polyline(chain, 0.4f * unit(rng), i % 2 == 1);
  }
  // Coordinates this large do not fit an int, so a scan has to clip a shape's extent to the grid
  // before turning it into node indices.
  obstacles.Circle({1e30f, -1e30f}, 1.0f);
  obstacles.Polyline({{-1e30f, 0.0f}, {1e30f, 1.0f}}, 0.1f);
}

TEST_F(GridGraphTest, ScanBlocksExactlyTheNodesWhoseClearanceCircleOverlapsAShape) {
  GridGraph& graph = MakeGraph(40, 30);
  // An uneven centre keeps the nodes from lying symmetrically about the origin.
  graph.center = {0.3f, -0.2f};
  // The fixed seed repeats the same shapes on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  for (float diameter : {0.0f, 0.3f, 0.5f, 1.1f}) {
    for (int round = 0; round < 3; ++round) {
      obstacles.items.clear();
      AddRandomShapes(obstacles, rng);
      graph.collisionDiameter = diameter;
      ASSERT_TRUE(graph.Scan());
      // The shapes are collected a second time, from all layers, and each node is tested against
      // them directly, with no shortcut through bounds or rows.
      ObstacleSet set;
      obstacles.CollectObstacles(~0u, set);
      int blocked = 0;
      for (int y = 0; y < graph.depth; ++y) {
        for (int x = 0; x < graph.width; ++x) {
          NodeInfo node = graph.NodeAt(x, y);
          bool expected = false;
          for (const ObstacleShape& s : set.shapes()) {
            expected = expected || ObstacleGeometry::CircleOverlapsShape(node.position, diameter * 0.5f, s, set.PointsOf(s));
          }
          ASSERT_EQ(!node.walkable, expected) << "node " << x << "," << y << " diameter " << diameter;
          blocked += expected;
        }
      }
      // Without a blocked node the comparison above would prove little.
      EXPECT_GT(blocked, 0);
    }
  }
}

TEST_F(GridGraphTest, WallSplitsTheAreasUntilAGapJoinsThem) {
  GridGraph& graph = MakeGraph(40, 40);
  // The wall runs past the grid's edges at -5 and 5, so there is no way round its ends.
  int wall = obstacles.Polyline({{0, -6}, {0, 6}}, 0.2f);
  ASSERT_TRUE(graph.Scan());
  NodeInfo left = graph.GetNearest({-3, 0}), right = graph.GetNearest({3, 0});
  EXPECT_EQ(graph.areaCount(), 2);
  EXPECT_FALSE(graph.IsPathPossible(left, right));
  EXPECT_TRUE(graph.IsPathPossible(left, graph.GetNearest({-4, 4})));
  EXPECT_TRUE(graph.IsPathPossible(right, graph.GetNearest({4, -4})));

  // The gap runs from y 1 to 3. Half the thickness, 0.1, and the clearance of 0.25 narrow it at
  // both ends, leaving node centres between about 1.35 and 2.65 free.
  obstacles.items[static_cast<size_t>(wall)].points = {{0, -6}, {0, 1}};
  obstacles.Polyline({{0, 3}, {0, 6}}, 0.2f);
  ASSERT_TRUE(graph.Scan());
  EXPECT_EQ(graph.areaCount(), 1);
  EXPECT_TRUE(graph.IsPathPossible(left, right)) << "nodes taken before a rescan are judged by the new areas";
}

TEST_F(GridGraphTest, StraightLinesAreJudgedByTheLastScanAndEveryScanThatSucceedsIsCounted) {
  GridGraph& graph = MakeGraph(40, 40);
  EXPECT_FALSE(graph.IsLineWalkable({-3, 1}, {3, 1})) << "nothing is walkable before a scan";
  ASSERT_TRUE(graph.Scan());
  EXPECT_EQ(graph.scanCount(), 1);
  EXPECT_TRUE(graph.IsLineWalkable({-3, 1}, {3, 2}));

  int wall = obstacles.Polyline({{0, -6}, {0, 6}}, 0.2f);
  EXPECT_TRUE(graph.IsLineWalkable({-3, 1}, {3, 2})) << "the wall is not scanned yet";
  ASSERT_TRUE(graph.Scan());
  EXPECT_EQ(graph.scanCount(), 2);
  EXPECT_FALSE(graph.IsLineWalkable({-3, 1}, {3, 2}));
  EXPECT_TRUE(graph.IsLineWalkable({-3, 1}, {-1, -4}));
  // Nodes within 0.35 of the wall's middle are blocked, so the line starts from the column at
  // 0.375, which is nearer than the one at -0.375.
  EXPECT_TRUE(graph.IsLineWalkable({0.05f, 1}, {2, 1})) << "from inside the wall, its nearest walkable node";

  obstacles.Move(wall, {0, 8});
  graph.width = 0;
  LogCapture log;
  EXPECT_FALSE(graph.Scan());
  EXPECT_EQ(graph.scanCount(), 2) << "a refused scan is not counted";
}

TEST_F(GridGraphTest, DiagonalStepsNeverCutBetweenTwoBlockedCorners) {
  // Nodes of size 1 from -5 to 5; tiny discs block exactly the nodes of the main diagonal.
  GridGraph& graph = MakeGraph(10, 10, 1.0f, 0.0f);
  for (int i = 0; i < 10; ++i) obstacles.Circle({-4.5f + static_cast<float>(i), -4.5f + static_cast<float>(i)}, 0.1f);
  ASSERT_TRUE(graph.Scan());
  EXPECT_EQ(graph.areaCount(), 2);
  // The direct step would pass between the blocked nodes (0, 0) and (1, 1); allowing it would join
  // the two sides.
  EXPECT_FALSE(graph.IsPathPossible(graph.NodeAt(1, 0), graph.NodeAt(0, 1)));
  EXPECT_TRUE(graph.IsPathPossible(graph.NodeAt(1, 0), graph.NodeAt(9, 8)));
}

TEST_F(GridGraphTest, NearestWalkableNodeFromInsideAnObstacleOrOffTheGrid) {
  GridGraph& graph = MakeGraph(40, 40);  // nodes of 0.25 from -5 to 5, clearance 0.25
  EXPECT_FALSE(graph.GetNearest({0, 0}).valid) << "nothing before the first scan";
  obstacles.Box({0.5f, 0.0f}, {2.0f, 2.0f});  // x from -0.5 to 1.5
  ASSERT_TRUE(graph.Scan());

  NodeInfo inside = graph.GetNearest({1.2f, 0.1f});
  ASSERT_TRUE(inside.valid);
  EXPECT_TRUE(inside.walkable);
  // The side at 1.5 plus the clearance of 0.25 blocks up to 1.75, so the column at 1.625 is out
  // and 1.875 is the next.
  EXPECT_FLOAT_EQ(inside.position.x, 1.875f);  // the first column clear of the right side
  EXPECT_FLOAT_EQ(inside.position.y, 0.125f);

  NodeInfo off = graph.GetNearest({100.0f, 0.1f});
  ASSERT_TRUE(off.valid);
  // The point is brought to the last column, and row 20 follows from (0.1 + 5) / 0.25 = 20.4. The
  // long way outside the grid does not count against maxNearestDistance.
  EXPECT_EQ(off.x, 39);
  EXPECT_EQ(off.y, 20);

  // Side and clearance reach 3.75 from the centre, so the nearest free column is 3.875 away.
  obstacles.Box({0, 0}, {7, 7});
  ASSERT_TRUE(graph.Scan());
  EXPECT_FALSE(graph.GetNearest({0, 0}).valid) << "the nearest walkable node is beyond maxNearestDistance";
  // Zero lifts the limit; it does not mean that no distance is allowed.
  graph.maxNearestDistance = 0.0f;
  EXPECT_TRUE(graph.GetNearest({0, 0}).valid);
  EXPECT_FALSE(graph.GetNearest({std::nanf(""), 0}).valid);
}

TEST_F(GridGraphTest, FitToViewCoversTheVisibleAreaAndItsMargin) {
  GridGraph& graph = MakeGraph(1, 1);
  graph.FitToView({0.0f, 0.5f}, {10.8f, 19.2f});
  // The sizes fit a margin of 1 on each side: 12.8 / 0.25 = 51.2 rounds up to 52, and 21.2 / 0.25
  // = 84.8 to 85.
  EXPECT_EQ(graph.width, 52);
  EXPECT_EQ(graph.depth, 85);
  EXPECT_EQ(graph.center, Vector2(0.0f, 0.5f));
  graph.FitToView({0, 0}, {20.0f, 5.0f}, 0.0f);
  EXPECT_EQ(graph.width, 80) << "an exact fit takes no extra node";
  EXPECT_EQ(graph.depth, 20);

  LogCapture log;
  graph.FitToView({0, 0}, {-1.0f, 5.0f});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // A refused view leaves the earlier size in place.
  EXPECT_EQ(graph.width, 80);
}

TEST_F(GridGraphTest, BadSettingsLeaveTheGraphEmptyAndBadShapesAreSkipped) {
  GridGraph& graph = MakeGraph(20, 20);
  LogCapture log;
  for (auto spoil : std::initializer_list<void (*)(GridGraph&)>{
           [](GridGraph& g) { g.width = 0; }, [](GridGraph& g) { g.nodeSize = std::nanf(""); },
           [](GridGraph& g) { g.collisionDiameter = -1.0f; }, [](GridGraph& g) { g.depth = 1 << 16; }}) {
    graph.width = graph.depth = 20;
    graph.nodeSize = 0.25f;
    graph.collisionDiameter = 0.5f;
    // A good scan comes before each bad setting, so the checks below show that a failed scan also
    // drops the earlier result.
    ASSERT_TRUE(graph.Scan());
    spoil(graph);
    log.Clear();
    EXPECT_FALSE(graph.Scan());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(graph.isScanned());
    EXPECT_FALSE(graph.GetNearest({0, 0}).valid);
  }

  graph.width = graph.depth = 20;
  graph.nodeSize = 0.25f;
  graph.collisionDiameter = 0.5f;
  obstacles.Circle({std::nanf(""), 0.0f}, 1.0f);
  obstacles.Circle({0, 0}, 0.5f);
  log.Clear();
  ASSERT_TRUE(graph.Scan());
  ASSERT_TRUE(graph.Scan());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning, not one per rescan";
  // This node's centre is (0.125, 0.125), about 0.18 from the middle of the good circle.
  EXPECT_FALSE(graph.NodeAt(10, 10).walkable) << "the good shape still counts";
}

// A source that looks at the graph while it is being scanned.
struct ProbingSource final : ObstacleSource {
  GridGraph* graph = nullptr;
  // Both flags start at the value the test rejects, so a source that was never asked fails it too.
  // They are mutable because collecting is const.
  mutable bool sawScanning = false;
  mutable bool nestedScan = true;
  void CollectObstacles(uint32_t, ObstacleSet&) const override {
    sawScanning = graph->IsScanning();
    nestedScan = graph->Scan();
  }
};

TEST_F(GridGraphTest, ScanIsReportedWhileItRunsAndCannotBeNested) {
  GridGraph& graph = MakeGraph(10, 10);
  ProbingSource source;
  source.graph = &graph;
  graph.SetObstacleSource(&source);
  LogCapture log;
  // The refused inner scan does not spoil the outer one.
  EXPECT_TRUE(graph.Scan());
  EXPECT_TRUE(source.sawScanning);
  EXPECT_FALSE(source.nestedScan);
  EXPECT_FALSE(graph.IsScanning());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a scan"));
}

TEST_F(GridGraphTest, ActiveGraphIsTheEnabledOneOfTheActiveScene) {
  GridGraph& graph = MakeGraph(10, 10);
  EXPECT_EQ(GridGraph::active(), &graph);
  graph.gameObject().SetActive(false);
  // Switching the object off is enough to withdraw the graph, and switching it on brings the same
  // one back.
  EXPECT_EQ(GridGraph::active(), nullptr);
  graph.gameObject().SetActive(true);
  EXPECT_EQ(GridGraph::active(), &graph);
}

}  // namespace
}  // namespace ink
