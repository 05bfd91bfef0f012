/*
 * Clears the cells of a padded walkable array whose node centres lie inside an obstacle or closer
 * to it than the clearance. Rasterize parks the grid, the array and the clearance in members, and
 * BlockShape then breaks each shape into discs, capsules and, for polygons, a scanline fill. These
 * ask NodesUnder for a small index range and run the exact test on the centres in it. Cells only
 * go from walkable to blocked, so shapes may overlap and come in any order.
 */
#include "engine/pathfinding/ObstacleRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/pathfinding/ObstacleGeometry.h"

namespace ink {

// Nothing here sets a cell walkable, so the caller fills `walkable` first; cells that are already
// 0 stay blocked.
void ObstacleRasterizer::Rasterize(const GridLayout& layout, std::span<uint8_t> walkable, float clearance,
                                   const ObstacleSet& obstacles) {
  layout_ = &layout;
  walkable_ = walkable.data();
  clearance_ = clearance;
  for (const ObstacleShape& shape : obstacles.shapes()) BlockShape(shape, obstacles.PointsOf(shape));
  layout_ = nullptr;
  walkable_ = nullptr;
}

void ObstacleRasterizer::BlockShape(const ObstacleShape& shape, std::span<const Vector2> points) {
  switch (shape.kind) {
    case ObstacleKind::Circle:
      BlockDisc(shape.center, clearance_ + shape.radius);
      break;
    case ObstacleKind::Polygon:
      BlockPolygonInside(shape.bounds, points);
      // The fill covers centres inside the outline, and the capsules add the clearance band along
      // its edges. Starting j at the last point makes the closing edge the first capsule.
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) BlockCapsule(points[j], points[i], clearance_);
      break;
    case ObstacleKind::Polyline: {
      float reach = clearance_ + shape.radius;
      // A single point has no segment, so a capsule with equal ends blocks a disc around it.
      if (points.size() == 1) BlockCapsule(points[0], points[0], reach);
      for (size_t i = 1; i < points.size(); ++i) BlockCapsule(points[i - 1], points[i], reach);
      if (shape.closed && points.size() > 1) BlockCapsule(points.back(), points.front(), reach);
      break;
    }
  }
}

ObstacleRasterizer::NodeRange ObstacleRasterizer::NodesUnder(Vector2 lo, Vector2 hi) const {
  const GridLayout& g = *layout_;
  // Clamped before the conversion, so far-away shapes never overflow an int.
  auto node = [&](float v, float origin, int count) {
    return std::clamp((v - origin) / g.nodeSize - 0.5f, -1.0f, static_cast<float>(count));
  };
  // Whole values of node() fall on node centres. With origin 0, node size 1 and width 10, the span
  // 2.7 to 4.1 maps to 2.2 and 3.6, giving nodes 2 to 4. A span far to the left clamps to -1 and
  // gives x0 = 0, x1 = -1; one far to the right gives x0 = 10, x1 = 9. Both are empty, so the
  // callers' loops do not run.
  NodeRange r;
  r.x0 = std::max(static_cast<int>(std::floor(node(lo.x, g.origin.x, g.width))), 0);
  r.x1 = std::min(static_cast<int>(std::ceil(node(hi.x, g.origin.x, g.width))), g.width - 1);
  r.y0 = std::max(static_cast<int>(std::floor(node(lo.y, g.origin.y, g.depth))), 0);
  r.y1 = std::min(static_cast<int>(std::ceil(node(hi.y, g.origin.y, g.depth))), g.depth - 1);
  return r;
}

void ObstacleRasterizer::BlockDisc(Vector2 center, float reach) {
  Vector2 extent(reach, reach);
  NodeRange r = NodesUnder(center - extent, center + extent);
  float reachSq = reach * reach;
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) {
      int cell = layout_->CellOf(x, y);
      // The strict comparison leaves a node free when its circle only touches the disc. Cells that
      // are already blocked skip the distance test.
      if (walkable_[cell] && (layout_->NodePosition(x, y) - center).sqrMagnitude() < reachSq) walkable_[cell] = 0;
    }
  }
}

void ObstacleRasterizer::BlockCapsule(Vector2 a, Vector2 b, float reach) {
  Vector2 extent(reach, reach);
  Vector2 lo(std::min(a.x, b.x), std::min(a.y, b.y));
  Vector2 hi(std::max(a.x, b.x), std::max(a.y, b.y));
  NodeRange r = NodesUnder(lo - extent, hi + extent);
  float reachSq = reach * reach;
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) {
      int cell = layout_->CellOf(x, y);
      if (walkable_[cell] && ObstacleGeometry::SegmentDistanceSq(layout_->NodePosition(x, y), a, b) < reachSq) {
        walkable_[cell] = 0;
      }
    }
  }
}

// Scanline fill of the node centres inside the outline, with the same crossings (edge order and
// arithmetic) as ObstacleGeometry::PointInPolygon, so both always agree.
void ObstacleRasterizer::BlockPolygonInside(const Rect& bounds, std::span<const Vector2> outline) {
  // Only the rows of this range are used; the columns come from each pair of crossings.
  NodeRange r = NodesUnder(bounds.min(), bounds.max());
  for (int y = r.y0; y <= r.y1; ++y) {
    float rowY = layout_->NodePosition(0, y).y;
    crossings_.clear();
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      Vector2 a = outline[j], b = outline[i];
      if (ObstacleGeometry::CrossesRow(a, b, rowY)) crossings_.push_back(ObstacleGeometry::CrossingX(a, b, rowY));
    }
    // Crossings arrive in edge order and must be sorted before pairing. A U-shaped outline crossed
    // at 1, 3, 5 and 7 fills 1 to 3 and 5 to 7, and leaves the gap between them alone.
    std::sort(crossings_.begin(), crossings_.end());
    // A centre is inside when an odd number of crossings lie to its right: crossings[2k] <= x < crossings[2k + 1].
    for (size_t k = 0; k + 1 < crossings_.size(); k += 2) {
      float left = crossings_[k], right = crossings_[k + 1];
      NodeRange run = NodesUnder({left, rowY}, {right, rowY});
      for (int x = run.x0; x <= run.x1; ++x) {
        float centerX = layout_->NodePosition(x, y).x;
        // NodesUnder returns spare nodes at both ends, so each centre is still tested against the
        // exact half-open span.
        if (left <= centerX && centerX < right) walkable_[layout_->CellOf(x, y)] = 0;
      }
    }
  }
}

}  // namespace ink
