#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pathfinding/GridLayout.h"
#include "engine/pathfinding/ObstacleSet.h"

namespace ink {

// Blocks the nodes of a grid that a circle of `clearance` radius at their centre would overlap,
// exactly as ObstacleGeometry::CircleOverlapsShape decides, visiting only the nodes under each
// shape's bounds: a scan costs in proportion to the obstacles, not to the grid. Keeps its scratch
// memory between scans.
class ObstacleRasterizer {
 public:
  // `walkable` is the padded cell array of `layout` (1 walkable, 0 blocked).
  void Rasterize(const GridLayout& layout, std::span<uint8_t> walkable, float clearance,
                 const ObstacleSet& obstacles);

 private:
  struct NodeRange {
    int x0, x1, y0, y1;  // inclusive, clamped to the grid; empty when x0 > x1 or y0 > y1
  };
  // The nodes whose centres may lie within [lo, hi] (one node to spare, clamped to the grid).
  NodeRange NodesUnder(Vector2 lo, Vector2 hi) const;
  void BlockDisc(Vector2 center, float reach);
  void BlockCapsule(Vector2 a, Vector2 b, float reach);
  void BlockPolygonInside(const Rect& bounds, std::span<const Vector2> outline);
  void BlockShape(const ObstacleShape& shape, std::span<const Vector2> points);

  // Valid during Rasterize only.
  const GridLayout* layout_ = nullptr;
  uint8_t* walkable_ = nullptr;
  float clearance_ = 0.0f;
  std::vector<float> crossings_;  // scratch for the polygon fill
};

}  // namespace ink
