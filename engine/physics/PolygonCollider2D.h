#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace ink {

// Any outline of one or more closed paths in the object's local units, split into convex pieces
// (see ConvexSplitter: concave, self-crossing and self-touching outlines, holes, and the band
// around a drawn stroke). A path with fewer than three distinct points or no area is skipped with
// one warning; an outline of more than PhysicsSettings::kMaxPolygonVertices points in all is left
// out with one warning, and a tangle is filled to its hulls with one (ConvexSplit::tangled).
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;

  int pathCount() const { return static_cast<int>(paths_.size()); }
  const std::vector<Vector2>& GetPath(int index) const;
  // Sets path `index`, adding empty paths up to it when needed.
  void SetPath(int index, std::span<const Vector2> points);
  // Drops paths beyond `count`, or adds empty ones.
  void SetPathCount(int count);
  // Path 0.
  const std::vector<Vector2>& points() const { return GetPath(0); }
  void SetPoints(std::span<const Vector2> points) { SetPath(0, points); }
  // How many convex pieces the outline became (after the next use of the shape).
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

  // File fields: those of Collider2D and paths (a list of point lists).
  void Reflect(FieldVisitor& v) override;

 protected:
  void BuildGeometry(ColliderGeometry& out) override;

 private:
  // Fills pieces_ from paths_, warning about what it leaves out.
  void Split();

  std::vector<std::vector<Vector2>> paths_;
  std::vector<std::vector<Vector2>> pieces_;  // the split outline, in path units
  bool split_ = false;                       // pieces_ follow paths_
};

}  // namespace ink
