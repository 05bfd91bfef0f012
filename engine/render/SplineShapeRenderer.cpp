/*
 * Turns a spline into triangles in two stages. RefreshSpriteShape flattens it into an object-space
 * outline and, for a closed spline, triangulates that; BuildMesh maps the outline to the screen
 * and tessellates fill and stroke there. Draw runs a stage only when its inputs changed: the
 * spline's version for the first, the mesh key or the map for the second. Otherwise it appends the
 * kept mesh again.
 */
#include "engine/render/SplineShapeRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/PathBuilder.h"
#include "engine/render/Tessellator.h"
#include "engine/geometry/EarClipper.h"

namespace ink {

INK_REGISTER_COMPONENT(SplineShapeRenderer)

namespace {
// Curves are flattened once in the object's space, finely enough for a close-up view.
constexpr float FLATTEN_PIXELS_PER_UNIT = 200.0f;
}  // namespace

void SplineShapeRenderer::RefreshSpriteShape() {
  // Without a key the next Draw must call BuildMesh, even if width and colours are what they were
  // before.
  meshKey_.reset();
  outline_.clear();
  triangles_.clear();
  builtVersion_ = spline_.version();
  const auto& pts = spline_.points();
  int n = static_cast<int>(pts.size());
  if (n == 0) return;
  const Affine2D up{FLATTEN_PIXELS_PER_UNIT, 0, 0, FLATTEN_PIXELS_PER_UNIT, 0, 0};
  const float down = 1.0f / FLATTEN_PIXELS_PER_UNIT;
  outline_.push_back(pts[0].position);
  // With 4 points an open spline has 3 segments; a closed one has 4, the last running from pts[3]
  // back to pts[0] through the modulo below.
  int segments = spline_.isOpenEnded() ? n - 1 : n;
  for (int i = 0; i < segments; ++i) {
    const SplinePoint& a = pts[i];
    const SplinePoint& b = pts[(i + 1) % n];
    if (a.rightTangent == Vector2::zero() && b.leftTangent == Vector2::zero()) {
      outline_.push_back(b.position);
      continue;
    }
    size_t first = outline_.size();
    PathBuilder::AppendCubic(outline_, up, a.position, a.position + a.rightTangent, b.position + b.leftTangent,
                             b.position);
    // Only the points this curve appended are scaled back; those before `first` are already in
    // object units.
    for (size_t k = first; k < outline_.size(); ++k) outline_[k] = outline_[k] * down;
  }
  // A closed spline comes back to its first point, which is already there.
  if (!spline_.isOpenEnded() && outline_.size() > 1) outline_.pop_back();
  // An open spline leaves the triangles empty, which is how BuildMesh knows to skip the fill even
  // when it is switched on.
  if (!spline_.isOpenEnded()) EarClipper::Triangulate(outline_, triangles_);
}

void SplineShapeRenderer::Draw(DrawContext& context) {
  if (builtVersion_ != spline_.version()) RefreshSpriteShape();
  if (outline_.empty()) return;
  Affine2D m = context.worldToScreen * transform().localToWorldMatrix();
  float width = outlineWidth_ * PathBuilder::MaxScale(transform().localToWorldMatrix()) * context.pixelsPerUnit;
  MeshKey key{width, fill_, fillColor_, outlineColor_};
  if (meshKey_ != key || !mesh_.Fits(m)) {
    BuildMesh(m, width);
    meshKey_ = key;
  }
  mesh_.AppendTo(context.tessellator.drawList(), m);
}

void SplineShapeRenderer::BuildMesh(const Affine2D& toScreen, float width) {
  Tessellator& tessellator = mesh_.Remake(toScreen);
  screen_.clear();
  // Each outline point gives exactly one screen point, so the indices in triangles_ fit both
  // lists.
  for (Vector2 p : outline_) screen_.push_back(toScreen.Apply(p));
  if (fill_ && !triangles_.empty()) {
    tessellator.FillPath(screen_, fillColor_, triangles_, !Tessellator::Covers(outlineColor_, width));
  }
  if (width > 0.0f) tessellator.StrokePath(screen_, width, outlineColor_, !spline_.isOpenEnded());
}

void SplineShapeRenderer::Reflect(FieldVisitor& v) {
  v.Field("points", spline_.points());
  v.Field("fill", fill_);
  v.Field("fillColor", fillColor_);
  v.Field("outlineWidth", outlineWidth_);
  v.Field("outlineColor", outlineColor_);
  v.Field("sortingOrder", sortingOrder_);
}

}  // namespace ink
