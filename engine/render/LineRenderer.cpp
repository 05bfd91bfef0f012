/*
 * Draws one stroke through a list of points and keeps its triangles between frames. The setters
 * only store values; Draw finds out what changed by comparing the points, the width in pixels and
 * the colour with copies taken when the triangles were last made. Changed or not, the stroke
 * reaches the frame through mesh_.AppendTo.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Tessellator.h"

namespace ink {

INK_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line '{}': position {} is out of range (count {})", name(), index, positionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line '{}': position {} is out of range (count {})", name(), index, positionCount());
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Draw(DrawContext& context) {
  if (positions_.empty() || startWidth_ <= 0.0f) return;
  Affine2D m = useWorldSpace_ ? context.worldToScreen : context.worldToScreen * transform().localToWorldMatrix();
  // The object's own scale moves the points but never thickens the stroke: a width of 0.1 at 50
  // pixels per unit is 5 pixels.
  float width = startWidth_ * context.pixelsPerUnit;
  if (!mesh_.Fits(m) || !KeptMesh::SameWidth(keptWidth_, width) || !(color_ == keptColor_) ||
      positions_ != keptPositions_) {
    screen_.clear();
    for (const Vector3& p : positions_) screen_.push_back(m.Apply(Vector2(p.x, p.y)));
    // The points are already in pixels, and the three copies below must be refreshed with every
    // Remake, or the next comparison would judge these triangles by older values.
    mesh_.Remake(m).StrokePath(screen_, width, color_);
    keptPositions_ = positions_;
    keptWidth_ = width;
    keptColor_ = color_;
  }
  mesh_.AppendTo(context.tessellator.drawList(), m);
}

void LineRenderer::Reflect(FieldVisitor& v) {
  v.Field("positions", positions_);
  v.Field("startWidth", startWidth_);
  v.Field("color", color_);
  v.Field("useWorldSpace", useWorldSpace_);
  v.Field("sortingOrder", sortingOrder_);
}

}  // namespace ink
