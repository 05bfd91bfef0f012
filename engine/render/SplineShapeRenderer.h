#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptMesh.h"
#include "engine/render/Spline.h"

namespace ink {

// A shape drawn along a spline in its object's space: the closed spline filled (ground), and/or
// its line drawn as an ink outline of outlineWidth world units with round joins. The flattened
// outline and its triangulation are rebuilt by RefreshSpriteShape, and on the next draw after
// any change of the spline, so the picture never lags its spline.
class SplineShapeRenderer final : public Behaviour, public Drawable {
 public:
  SplineShapeRenderer() = default;

  Spline& spline() { return spline_; }
  const Spline& spline() const { return spline_; }
  // Rebuilds the outline from the spline now.
  void RefreshSpriteShape();

  bool fill() const { return fill_; }
  void SetFill(bool on) { fill_ = on; }
  Color fillColor() const { return fillColor_; }
  void SetFillColor(Color color) { fillColor_ = color; }
  // 0: no outline. World units; negative widths read as 0.
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { outlineWidth_ = width < 0.0f ? 0.0f : width; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The flattened outline in the object's space (after the last rebuild).
  const std::vector<Vector2>& outline() const { return outline_; }

  void Draw(DrawContext& context) override;
  void Reflect(FieldVisitor& v) override;

 private:
  // What the kept triangles were made from besides the map; a ground is tessellated once, and a
  // shape that moves and turns is not tessellated again.
  struct MeshKey {
    float width;
    bool fill;
    Color fillColor, outlineColor;
    bool operator==(const MeshKey& o) const {
      return KeptMesh::SameWidth(width, o.width) && fill == o.fill && fillColor == o.fillColor &&
             outlineColor == o.outlineColor;
    }
  };
  void BuildMesh(const Affine2D& toScreen, float width);

  Spline spline_;
  bool fill_ = true;
  Color fillColor_ = Color::FromBytes(140, 196, 110);
  float outlineWidth_ = 0.12f;
  Color outlineColor_ = Color::FromBytes(28, 26, 30);
  int sortingOrder_ = 0;
  std::vector<Vector2> outline_;
  std::vector<uint32_t> triangles_;
  std::vector<Vector2> screen_;
  unsigned builtVersion_ = ~0u;
  KeptMesh mesh_;
  std::optional<MeshKey> meshKey_;
};

}  // namespace ink
