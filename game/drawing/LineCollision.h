#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ink {

class LineDraw;
class PolygonCollider2D;

// Builds the outline collider of a finished stroke: a closed band around its points, 10% thicker
// than the drawn line. The rounded ends are left to the stroke's end caps. World units.
class LineCollision final : public Behaviour {
 public:
  static constexpr float kMinVertexSpacing = 0.12f;  // world units between the outline's points
  static constexpr float kOutlineScale = 1.1f;       // outline thickness over the drawn width

  Ref<LineDraw> lineDraw;
  Ref<PolygonCollider2D> polygonCollider;

  // Switches the outline off (a stroke being drawn has none).
  void Init();
  // Switches the outline on and builds it from the stroke's points.
  void SetPathCollider();
  void SetCollider();
  // The closed band around the stroke's points, in the stroke's own space; empty without points.
  std::vector<Vector2> BuildOutline() const;
  // Whether the band encloses any area: a stroke too short or too flat for one cannot be a body.
  bool EnclosesArea() const;
  // A copy without the points closer than kMinVertexSpacing to the last point kept; the first is
  // always kept.
  static std::vector<Vector3> TruncateVertices(std::span<const Vector3> newVertices);

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void CacheParts();
};

}  // namespace ink
