#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptMesh.h"

namespace ink {

// Draws a polyline through its positions as one ink stroke of startWidth world units, with round
// joins and round caps (a single position draws a dot). Positions are world points, or points
// in the object's own space when useWorldSpace is off; depth is ignored. The stroke's triangles
// are kept while its positions, width and colour stay the same, so a finished line that only
// moves and turns with its object is not tessellated again.
class LineRenderer final : public Behaviour, public Drawable {
 public:
  LineRenderer() = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with positions at the origin or drops the last ones; negative counts read as 0.
  void SetPositionCount(int count);
  // Index out of range: refused with a warning.
  void SetPosition(int index, Vector3 position);
  // The position at index, or the origin (with a warning) out of range.
  Vector3 GetPosition(int index) const;
  // Replaces every position; the count becomes the number given.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  // Stroke width in world units; negative widths read as 0.
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width < 0.0f ? 0.0f : width; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  std::vector<Vector3> positions_;
  std::vector<Vector2> screen_;  // kept between frames so drawing allocates nothing
  // What the kept triangles were made from.
  std::vector<Vector3> keptPositions_;
  float keptWidth_ = 0.0f;
  Color keptColor_;
  KeptMesh mesh_;
  float startWidth_ = 0.1f;
  Color color_ = Color::black();
  bool useWorldSpace_ = true;
  int sortingOrder_ = 0;
};

}  // namespace ink
