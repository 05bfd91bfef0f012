#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/pathfinding/GridLayout.h"
#include "engine/pathfinding/NodeInfo.h"
#include "engine/pathfinding/ObstacleRasterizer.h"
#include "engine/pathfinding/ObstacleSet.h"
#include "engine/pathfinding/PathfindingTuning.h"

namespace ink {

class ObstacleSource;

// A grid of square nodes over the level, for the bees' paths. A node is blocked when a circle of
// collisionDiameter at its centre overlaps an obstacle on obstacleMask; walkable nodes form
// connected areas (8-connected, diagonal steps only between two walkable side neighbours), so
// whether a path exists is an O(1) comparison. The fields take effect at the next Scan; queries
// use the last scan. Main thread only.
class GridGraph final : public Component {
 public:
  Vector2 center;                                               // world position of the grid's centre
  int width = 52;                                               // nodes along x, 1..MAX_GRID_SIDE
  int depth = 85;                                               // nodes along y, 1..MAX_GRID_SIDE
  float nodeSize = PathfindingTuning::NODE_SIZE;                // world units, > 0
  float collisionDiameter = PathfindingTuning::COLLISION_DIAMETER;  // world units, >= 0
  int obstacleMask = 0;                                         // layer bits (bit i: layer i; -1: all)
  float maxNearestDistance = PathfindingTuning::MAX_NEAREST_DISTANCE;  // world units; <= 0: any

  GridGraph() = default;

  // Declares the fields above by name, for level and scene files.
  void Reflect(FieldVisitor& v) override;

  // The first enabled graph of the active scene, or null.
  static GridGraph* active();

  // Where the scan takes its obstacles from; must outlive the graph or be replaced (null: none,
  // every node walkable). A system of the same scene outlives it.
  void SetObstacleSource(const ObstacleSource* source) { source_ = source; }

  // Rebuilds the grid now from the fields and the source's obstacles: blocked nodes, then areas.
  // Refuses (false, with an error in the log, the graph left unscanned) a grid of bad size,
  // spacing or diameter, and a scan started from inside a scan.
  bool Scan();
  // True only while Scan runs (for instance when asked from inside an obstacle source).
  bool IsScanning() const { return scanning_; }
  bool isScanned() const { return scanned_; }
  // Counts the scans that succeeded, so a holder of an older answer can tell it may be stale.
  int scanCount() const { return scanCount_; }

  // Sets center, width and depth so the grid covers the visible area (world centre and size)
  // plus `margin` on every side, with nodes of nodeSize. Bad values are refused with an error.
  void FitToView(Vector2 visibleCenter, Vector2 visibleSize, float margin = PathfindingTuning::VIEW_MARGIN);

  // The walkable node nearest the point, also from inside an obstacle or outside the grid
  // (distances count from the point moved onto the grid); invalid when no walkable node lies
  // within maxNearestDistance, or before the first scan.
  NodeInfo GetNearest(Vector2 point) const;
  // The walkable node of `area` nearest the point, anywhere on the grid; invalid when there is none.
  NodeInfo GetNearestInArea(Vector2 point, int area) const;
  // Whether a path joins the two nodes now: both walkable and in the same area. O(1).
  bool IsPathPossible(const NodeInfo& a, const NodeInfo& b) const;
  // The node at grid coordinates, walkable or not; invalid outside the grid or before a scan.
  NodeInfo NodeAt(int x, int y) const;
  // Whether a mover can fly straight from one point to the other over walkable nodes: the line
  // between the walkable nodes nearest each point, as a path's waypoints see each other.
  bool IsLineWalkable(Vector2 from, Vector2 to) const;
  // Connected areas found by the last scan.
  int areaCount() const { return areaCount_; }

  // For the path search: the layout of the last scan and its padded cells (1 walkable).
  const GridLayout& layout() const { return layout_; }
  std::span<const uint8_t> walkableCells() const { return walkable_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ValidateFields() const;
  void ComputeAreas();
  NodeInfo InfoOfCell(int cell) const;
  // The nearest cell to `point` among those `wanted` accepts, within maxDistance (<= 0: any).
  template <class Wanted>
  int NearestCell(Vector2 point, float maxDistance, Wanted wanted) const;

  const ObstacleSource* source_ = nullptr;
  GridLayout layout_;
  std::vector<uint8_t> walkable_;
  std::vector<int32_t> area_;
  std::vector<int32_t> fillStack_;
  ObstacleSet obstacles_;
  ObstacleRasterizer rasterizer_;
  int areaCount_ = 0;
  int scanCount_ = 0;
  int lastRejected_ = 0;
  bool warnedNoSource_ = false;
  bool scanning_ = false;
  bool scanned_ = false;
};

}  // namespace ink
