/*
 * Supplies the pathfinding tests with graphs and with obstacles placed by hand. A test adds shapes
 * to the shared list, and a graph made here reads that list through CollectObstacles when it is
 * scanned. Later changes to the list therefore need another scan before they affect paths.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/ObstacleSource.h"
#include "tests/support/HeadlessScene.h"

namespace ink::test {

// Obstacles made by hand, standing in for the physics colliders.
struct TestObstacles final : ObstacleSource {
  struct Item {
    ObstacleKind kind;
    std::vector<Vector2> points;  // circle: its centre
    float size = 0.0f;            // circle radius or polyline thickness
    bool closed = false;
    int layer = 0;
  };
  std::vector<Item> items;

  int Circle(Vector2 c, float radius, int layer = 0) { return Add({ObstacleKind::Circle, {c}, radius, false, layer}); }
  int Polygon(std::vector<Vector2> outline, int layer = 0) {
    return Add({ObstacleKind::Polygon, std::move(outline), 0.0f, false, layer});
  }
  int Box(Vector2 center, Vector2 size, int layer = 0) {
    Vector2 h = size * 0.5f;
    // The corners run counter-clockwise from the lower left, each half the size away from the
    // centre.
    return Polygon({center - h, {center.x + h.x, center.y - h.y}, center + h, {center.x - h.x, center.y + h.y}}, layer);
  }
  int Polyline(std::vector<Vector2> points, float thickness, bool closed = false, int layer = 0) {
    return Add({ObstacleKind::Polyline, std::move(points), thickness, closed, layer});
  }
  // The id is the index returned when the shape was added. It is not checked, and clearing items
  // makes it invalid.
  void Move(int id, Vector2 delta) {
    for (Vector2& p : items[static_cast<size_t>(id)].points) p += delta;
  }

  void CollectObstacles(uint32_t layerMask, ObstacleSet& out) const override {
    for (const Item& item : items) {
      // A layer is a bit number: layer 2 is collected only if the mask contains 4. It must stay
      // below 32 for the shift to be valid.
      if (!(layerMask & (1u << item.layer))) continue;
      switch (item.kind) {
        case ObstacleKind::Circle: out.AddCircle(item.points[0], item.size); break;
        case ObstacleKind::Polygon: out.AddPolygon(item.points); break;
        case ObstacleKind::Polyline: out.AddPolyline(item.points, item.size, item.closed); break;
      }
    }
  }

 private:
  int Add(Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
  }
};

// A headless scene with one grid graph over hand-made obstacles.
class PathfindingFixture : public HeadlessScene {
 protected:
  // A graph of w x d nodes centred at the origin, seeing every layer.
  GridGraph& MakeGraph(int w, int d, float nodeSize = 0.25f, float diameter = 0.5f) {
    GridGraph& g = scene().CreateGameObject("Graph").AddComponent<GridGraph>();
    g.width = w;
    g.depth = d;
    g.nodeSize = nodeSize;
    g.collisionDiameter = diameter;
    // All bits of -1 are set, so every layer passes the mask.
    g.obstacleMask = -1;
    // Every graph gets the same list, so two graphs in one test scan identical obstacles.
    g.SetObstacleSource(&obstacles);
    return g;
  }

  TestObstacles obstacles;
};

}  // namespace ink::test
