#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace ink::ui {

// One side of a cut: the points p with Dot(normal, p) <= offset are kept (target pixels).
struct HalfPlane {
  Vector2 normal;
  float offset = 0.0f;
};

// Cuts finished triangles down to a convex region: how masks hide what lies outside a scroll
// view and how a sprite's fill amount hides part of it. Colours and texture coordinates are
// interpolated along the cuts, textures are kept; the cut edges are hard (not feathered).
class TriangleClipper {
 public:
  // The four sides of an axis-aligned rectangle in target pixels (y down or up alike).
  static std::vector<HalfPlane> RectSides(const Rect& rect);
  // The sides of a convex polygon (either winding; fewer than 3 points keep nothing).
  static std::vector<HalfPlane> PolygonSides(std::span<const Vector2> polygon);

  // Appends the parts of every triangle of `from` inside all of `sides` to `to`, in order.
  void AppendClipped(const DrawList& from, DrawList& to, std::span<const HalfPlane> sides);

 private:
  struct Corner {
    float x, y, r, g, b, a, u, v;
  };
  static Corner FromVertex(const Vertex& v);
  static Vertex ToVertex(const Corner& c);

  std::vector<Corner> polygon_;
  std::vector<Corner> next_;
  std::vector<uint32_t> copied_;  // where each source vertex went when copied whole
};

}  // namespace ink::ui
