/*
 * Keeps an outline as paths and splits it into convex pieces only when the geometry is asked for.
 * Changing the paths clears split_, and BuildGeometry splits again only then. The pieces are
 * stored without the offset, so a new offset needs no new split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ConvexSplitter.h"
#include "engine/physics/PhysicsSettings.h"

namespace ink {

INK_REGISTER_COMPONENT(PolygonCollider2D)

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  // Indexes out of range share this one empty path, so the returned reference is valid for them
  // too.
  static const std::vector<Vector2> none;
  return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
  if (index < 0) return;
  // Setting path 3 when there is only path 0 leaves paths 1 and 2 empty; Split passes over them.
  if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)].assign(points.begin(), points.end());
  split_ = false;
  ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  size_t n = static_cast<size_t>(std::max(0, count));
  // A pooled line asks for the count it already has; its fixtures are current (Reflect clears split_).
  if (n == paths_.size() && split_) return;
  paths_.resize(n);
  split_ = false;
  ShapeChanged();
}

void PolygonCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v.Field("paths", paths_);
  split_ = false;  // whoever asked may be about to write the paths
}

void PolygonCollider2D::BuildGeometry(ColliderGeometry& out) {
  if (!split_) Split();
  Vector2 o = offset();
  for (const auto& piece : pieces_) {
    // A copy of the piece, so adding the offset leaves pieces_ in path units for the next build.
    auto& moved = out.polygons.emplace_back(piece);
    for (Vector2& p : moved) p += o;
  }
}

void PolygonCollider2D::Split() {
  pieces_.clear();
  // Set before the work is done, so an outline that is left out counts as split too and is not
  // tried again until the paths change.
  split_ = true;
  std::vector<std::vector<Vector2>> given;
  size_t points = 0;
  for (const auto& path : paths_) {
    if (!path.empty()) given.push_back(path);
    points += path.size();
  }
  // The limit is on the sum over the paths: two paths of 1100 points make 2200, above 2048, and
  // leave no pieces.
  if (points > static_cast<size_t>(PhysicsSettings::kMaxPolygonVertices)) {
    WarnOnce(fmt::format("PolygonCollider2D has {} outline points, more than the {} a polygon may have; the outline "
                         "is left out",
                         points, PhysicsSettings::kMaxPolygonVertices));
    return;
  }
  ConvexSplit split = ConvexSplitter::Split(given);
  pieces_ = std::move(split.pieces);
  // One split gives at most one of these warnings: skipped paths come before a tangle, and a
  // tangle before an outline without area.
  if (split.degeneratePaths > 0) {
    WarnOnce(fmt::format("PolygonCollider2D: {} of {} paths have fewer than three distinct points or no area; "
                         "they are left out",
                         split.degeneratePaths, given.size()));
  } else if (split.tangled) {
    WarnOnce(fmt::format("PolygonCollider2D outline crosses itself more than {} times per edge; each path is filled "
                         "to its convex hull",
                         PhysicsSettings::kMaxCrossingsPerEdge));
  } else if (pieces_.empty() && !given.empty()) {
    WarnOnce("PolygonCollider2D outline encloses no area; it is left out");
  }
}

}  // namespace ink
