/*
 * Builds a padded map of walkable cells from the component's fields and an obstacle source, then
 * answers node queries from it. Scan freezes the fields into layout_, opens every node, lets the
 * rasterizer work the obstacles into walkable_, and labels connected areas in area_. Queries read
 * those three members, so until a scan has succeeded they return invalid nodes or false. Enabling
 * and disabling the component adds it to and removes it from the scene's PathRequestQueue, which
 * is also where active() looks.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/pathfinding/ObstacleSource.h"
#include "engine/pathfinding/PathRequestQueue.h"
#include "engine/pathfinding/PathSmoother.h"

namespace ink {

void GridGraph::Reflect(FieldVisitor& v) {
  v.Field("center", center);
  v.Field("width", width);
  v.Field("depth", depth);
  v.Field("nodeSize", nodeSize);
  v.Field("collisionDiameter", collisionDiameter);
  v.Field("obstacleMask", obstacleMask);
  v.Field("maxNearestDistance", maxNearestDistance);
}

GridGraph* GridGraph::active() {
  Scene* scene = SceneManager::activeScene();
  if (!scene) return nullptr;
  auto* queue = scene->GetSystem<PathRequestQueue>();
  return queue ? queue->graph() : nullptr;
}

void GridGraph::OnEnable() { PathRequestQueue::Of(scene()).AddGraph(*this); }

void GridGraph::OnDisable() {
  // The queue is looked up and checked here, so disabling also works when the scene has none.
  if (auto* queue = scene().GetSystem<PathRequestQueue>()) queue->RemoveGraph(*this);
}

bool GridGraph::ValidateFields() const {
  bool sizeOk = width >= 1 && depth >= 1 && width <= PathfindingTuning::MAX_GRID_SIDE &&
                depth <= PathfindingTuning::MAX_GRID_SIDE &&
                static_cast<int64_t>(width) * depth <= PathfindingTuning::MAX_GRID_NODES;
  bool spacingOk = std::isfinite(nodeSize) && nodeSize > 0.0f;
  bool diameterOk = std::isfinite(collisionDiameter) && collisionDiameter >= 0.0f;
  bool centerOk = std::isfinite(center.x) && std::isfinite(center.y);
  if (sizeOk && spacingOk && diameterOk && centerOk) return true;
  Log::Error("GridGraph '{}': cannot scan a grid of {} x {} nodes of size {} with collision diameter {} "
             "centred at ({}, {}); the graph stays empty",
             name(), width, depth, nodeSize, collisionDiameter, center.x, center.y);
  return false;
}

bool GridGraph::Scan() {
  // The source runs in the middle of a scan and could call back here; a nested scan would reset
  // walkable_ and clear obstacles_ while they are being filled.
  if (scanning_) {
    Log::Error("GridGraph '{}': Scan called from inside a scan; refused", name());
    return false;
  }
  // Cleared before validation, so a refused scan leaves queries answering "invalid" rather than
  // from the previous grid. It also makes queries from inside the source come back invalid.
  scanned_ = false;
  areaCount_ = 0;
  if (!ValidateFields()) return false;
  scanning_ = true;
  layout_.width = width;
  layout_.depth = depth;
  layout_.nodeSize = nodeSize;
  // Half the extent is taken off the centre: 52 nodes of 0.25 span 13 units, so a centre at x = 0
  // puts the origin at x = -6.5.
  layout_.origin = center - Vector2(static_cast<float>(width), static_cast<float>(depth)) * (nodeSize * 0.5f);
  size_t cells = static_cast<size_t>(layout_.cellCount());
  // Everything starts blocked and only real nodes are opened, which leaves the border blocked. For
  // a 3 x 2 grid the stride is 5, so cells 6 to 8 and 11 to 13 of 20 are opened.
  walkable_.assign(cells, 0);
  for (int y = 0; y < depth; ++y) std::fill_n(walkable_.begin() + layout_.CellOf(0, y), width, uint8_t{1});

  obstacles_.Clear();
  if (source_) {
    source_->CollectObstacles(static_cast<uint32_t>(obstacleMask), obstacles_);
  } else if (!warnedNoSource_) {
    warnedNoSource_ = true;
    Log::Warning("GridGraph '{}': no obstacle source set; every node is walkable", name());
  }
  // Once per change, not once per rescan: the game rescans every second.
  if (obstacles_.rejectedCount() != lastRejected_ && obstacles_.rejectedCount() > 0) {
    Log::Warning("GridGraph '{}': {} obstacle shapes with invalid geometry were skipped", name(),
                 obstacles_.rejectedCount());
  }
  // Stored even when it is zero, so shapes that become valid and later break again are reported
  // anew.
  lastRejected_ = obstacles_.rejectedCount();
  rasterizer_.Rasterize(layout_, walkable_, collisionDiameter * 0.5f, obstacles_);
  ComputeAreas();
  scanning_ = false;
  scanned_ = true;
  ++scanCount_;
  return true;
}

// With diagonal steps only between two walkable side neighbours, every diagonal step can be made
// as two straight ones, so the 8-connected areas are exactly the 4-connected ones.
void GridGraph::ComputeAreas() {
  area_.assign(walkable_.size(), 0);
  const int stride = layout_.stride();
  // No bounds test is needed: a walkable cell lies inside the blocked border, so its four
  // neighbours are within the array and a step cannot wrap into the next row.
  const int offsets[4] = {1, -1, stride, -stride};
  int next = 0;
  for (int y = 0; y < layout_.depth; ++y) {
    for (int cell = layout_.CellOf(0, y), end = cell + layout_.width; cell < end; ++cell) {
      if (!walkable_[cell] || area_[cell]) continue;
      ++next;
      area_[cell] = next;
      fillStack_.assign(1, cell);
      while (!fillStack_.empty()) {
        int c = fillStack_.back();
        fillStack_.pop_back();
        for (int off : offsets) {
          int n = c + off;
          if (walkable_[n] && !area_[n]) {
            // Labelled when pushed rather than when popped, so a cell enters the stack only once.
            area_[n] = next;
            fillStack_.push_back(n);
          }
        }
      }
    }
  }
  areaCount_ = next;
}

// Only the fields change here; the grid in use stays as it is until the next Scan, which also
// checks the total node count.
void GridGraph::FitToView(Vector2 visibleCenter, Vector2 visibleSize, float margin) {
  bool ok = std::isfinite(visibleCenter.x) && std::isfinite(visibleCenter.y) && std::isfinite(visibleSize.x) &&
            std::isfinite(visibleSize.y) && visibleSize.x > 0.0f && visibleSize.y > 0.0f && std::isfinite(margin) &&
            margin >= 0.0f && std::isfinite(nodeSize) && nodeSize > 0.0f;
  if (!ok) {
    Log::Error("GridGraph '{}': cannot fit a view of size ({}, {}) with margin {} and node size {}", name(),
               visibleSize.x, visibleSize.y, margin, nodeSize);
    return;
  }
  // The small slack keeps an exact fit (20 / 0.25) from rounding up to one more node.
  auto nodesFor = [&](float length) {
    double n = std::ceil(static_cast<double>(length + 2.0f * margin) / nodeSize - 1e-4);
    // Clamped while still a double, since a huge count would not fit an int. At the upper limit
    // the grid may cover less than the view.
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(PathfindingTuning::MAX_GRID_SIDE)));
  };
  center = visibleCenter;
  width = nodesFor(visibleSize.x);
  depth = nodesFor(visibleSize.y);
}

NodeInfo GridGraph::InfoOfCell(int cell) const {
  NodeInfo info;
  info.valid = true;
  info.x = layout_.CellX(cell);
  info.y = layout_.CellY(cell);
  // The public index leaves out the border, so it differs from the cell number.
  info.index = info.y * layout_.width + info.x;
  info.position = layout_.NodePosition(info.x, info.y);
  info.walkable = walkable_[static_cast<size_t>(cell)] != 0;
  info.area = area_[static_cast<size_t>(cell)];
  return info;
}

NodeInfo GridGraph::NodeAt(int x, int y) const {
  if (!scanned_ || x < 0 || y < 0 || x >= layout_.width || y >= layout_.depth) return {};
  return InfoOfCell(layout_.CellOf(x, y));
}

// Searches square rings outwards from the node under the point and stops once no further ring can
// win. Returns -1 when nothing qualifies.
template <class Wanted>
int GridGraph::NearestCell(Vector2 point, float maxDistance, Wanted wanted) const {
  if (!scanned_ || !std::isfinite(point.x) || !std::isfinite(point.y)) return -1;
  const GridLayout& g = layout_;
  Vector2 hi = g.origin + Vector2(static_cast<float>(g.width), static_cast<float>(g.depth)) * g.nodeSize;
  Vector2 q(std::clamp(point.x, g.origin.x, hi.x), std::clamp(point.y, g.origin.y, hi.y));
  // A point on the far edge falls into column `width`, one past the last, so the column is clamped
  // as well as the point.
  int cx = std::clamp(g.ColumnAt(q.x), 0, g.width - 1);
  int cy = std::clamp(g.RowAt(q.y), 0, g.depth - 1);
  float limitSq = maxDistance > 0.0f ? maxDistance * maxDistance : std::numeric_limits<float>::infinity();
  int best = -1;
  float bestSq = std::numeric_limits<float>::infinity();
  auto consider = [&](int x, int y) {
    int cell = g.CellOf(x, y);
    if (!wanted(cell)) return;
    float d = (g.NodePosition(x, y) - q).sqrMagnitude();
    // Ties go to the lower cell, so the answer never depends on the order of the rings.
    if (d <= limitSq && (best < 0 || d < bestSq || (d == bestSq && cell < best))) {
      best = cell;
      bestSq = d;
    }
  };
  int maxRing = std::max(g.width, g.depth);
  for (int r = 0; r <= maxRing; ++r) {
    // Every node of ring r lies at least (r - 1/2) nodes from q, which is inside node (cx, cy).
    float bound = (static_cast<float>(r) - 0.5f) * g.nodeSize;
    // The comparison is strict, so a ring that could still tie is searched for a lower cell. With
    // nodeSize 1 and bestSq 1, ring 2 has bound 1.5, and 2.25 > 1 ends the search.
    if (r > 0 && bound * bound > std::min(bestSq, limitSq)) break;
    if (r == 0) {
      consider(cx, cy);
      continue;
    }
    int x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
    for (int x = std::max(x0, 0); x <= std::min(x1, g.width - 1); ++x) {
      if (y0 >= 0) consider(x, y0);
      if (y1 < g.depth) consider(x, y1);
    }
    // The corners were covered by the rows above, so the side columns skip them.
    for (int y = std::max(y0 + 1, 0); y <= std::min(y1 - 1, g.depth - 1); ++y) {
      if (x0 >= 0) consider(x0, y);
      if (x1 < g.width) consider(x1, y);
    }
  }
  return best;
}

NodeInfo GridGraph::GetNearest(Vector2 point) const {
  // maxNearestDistance is read at query time, so changing it needs no rescan.
  int cell = NearestCell(point, maxNearestDistance, [&](int c) { return walkable_[static_cast<size_t>(c)] != 0; });
  return cell >= 0 ? InfoOfCell(cell) : NodeInfo{};
}

NodeInfo GridGraph::GetNearestInArea(Vector2 point, int area) const {
  // Blocked cells carry area 0; letting it through would match them.
  if (area <= 0) return {};
  int cell = NearestCell(point, 0.0f, [&](int c) { return area_[static_cast<size_t>(c)] == area; });
  return cell >= 0 ? InfoOfCell(cell) : NodeInfo{};
}

bool GridGraph::IsLineWalkable(Vector2 from, Vector2 to) const {
  NodeInfo a = GetNearest(from), b = GetNearest(to);
  if (!a.valid || !b.valid) return false;
  return PathSmoother::HasLineOfSight(layout_, walkable_, layout_.CellOf(a.x, a.y), layout_.CellOf(b.x, b.y));
}

bool GridGraph::IsPathPossible(const NodeInfo& a, const NodeInfo& b) const {
  if (!scanned_ || !a.valid || !b.valid) return false;
  int count = layout_.nodeCount();
  // The infos may come from an earlier, larger grid, so their indices are checked against the
  // current one.
  if (a.index < 0 || b.index < 0 || a.index >= count || b.index >= count) return false;
  int areaA = area_[static_cast<size_t>(layout_.CellOfNodeIndex(a.index))];
  int areaB = area_[static_cast<size_t>(layout_.CellOfNodeIndex(b.index))];
  // Two blocked nodes share area 0, which must not count as connected.
  return areaA != 0 && areaA == areaB;
}

INK_REGISTER_COMPONENT(GridGraph)

}  // namespace ink
