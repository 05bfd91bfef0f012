#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace ink {

class Image;

// Turns vector shapes into anti-aliased triangles in a draw list. Every input is in target
// pixels (origin top left, y down); every edge gets a feathered rim one pixel wide (FEATHER) that
// fades from the shape's colour to transparent, centred on the true edge.
//
// Strokes have round joins and round caps and any width: thick ink stays smooth at sharp corners
// (no gaps, no spikes); lines thinner than a pixel fade instead of breaking up. Scratch buffers
// are kept, so a steady frame allocates nothing. Not thread-safe; one per draw list.
class Tessellator {
 public:
  explicit Tessellator(DrawList& list) : list_(list) {}
  Tessellator(const Tessellator&) = delete;
  Tessellator& operator=(const Tessellator&) = delete;

  DrawList& drawList() { return list_; }

  // Fills a closed outline (convex or concave, either winding, no holes). Repeated points are
  // merged; fewer than 3 distinct points draw nothing.
  void FillPath(std::span<const Vector2> points, Color color);
  // The same with a triangulation made beforehand (EarClipper) of exactly these points, for
  // shapes that keep their outline from frame to frame. `feathered` false leaves the edge hard,
  // for a fill whose edge an opaque outline covers anyway (half the triangles).
  void FillPath(std::span<const Vector2> points, Color color, std::span<const uint32_t> triangles,
                bool feathered = true);
  // Strokes an open or closed polyline `width` pixels wide. A single point draws a round dot.
  void StrokePath(std::span<const Vector2> points, float width, Color color, bool closed = false);

  void FillCircle(Vector2 centre, float radius, Color color);
  // Shapes in their own units, mapped through `m` into pixels (so they may be rotated, scaled or
  // mirrored), filled and, when `strokeWidth` (pixels) is positive, outlined.
  // Whether an outline of this colour and width hides the edge of the fill under it.
  static bool Covers(Color stroke, float strokeWidth);
  void DrawEllipse(const Affine2D& m, Vector2 centre, Vector2 radii, Color fill, Color stroke = Color::clear(),
                   float strokeWidth = 0.0f);
  void DrawRoundedRect(const Affine2D& m, const Rect& rect, float radius, Color fill,
                       Color stroke = Color::clear(), float strokeWidth = 0.0f);
  // A picture on the quad with corners top-left, top-right, bottom-right, bottom-left, showing the
  // part `uv` of it (fractions of its size), tinted by `tint`. Its edges are not feathered.
  void DrawImage(const Image& image, const Vector2 (&corners)[4], Color tint, Rect uv = {0, 0, 1, 1});

 private:
  struct Section {
    uint32_t fl, cl, cr, fr;
  };
  struct StrokeStyle {
    float core, fringe;
    Vertex coreColor, fringeColor;
  };

  void FillCleaned(std::span<const Vector2> points, Color color, std::span<const uint32_t> triangles,
                   bool feathered);
  void AddSection(const StrokeStyle& s, Vector2 p, Vector2 leftDir, Vector2 rightDir, float leftScale,
                  float rightScale);
  void AddSectionPoints(const StrokeStyle& s, Vector2 lc, Vector2 lf, Vector2 rc, Vector2 rf);
  // The quad a-b-c-d between two sections, without its triangles that have no area.
  void AddStrokeQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void AddCap(const StrokeStyle& s, Vector2 p, Vector2 dir, bool start);
  void AddJoint(const StrokeStyle& s, Vector2 p, Vector2 dPrev, Vector2 dNext, float lenPrev, float lenNext);
  int CleanPath(std::span<const Vector2> points, bool closed);
  // Fills and outlines the convex outline in shape_.
  void DrawConvexShape(Color fill, Color stroke, float strokeWidth);

  DrawList& list_;
  std::vector<Vector2> clean_;
  std::vector<Vector2> shape_;
  std::vector<Vector2> offsets_;
  std::vector<Vector2> dirs_;  // StrokePath: each segment's unit direction and length
  std::vector<float> lens_;
  std::vector<uint32_t> triangles_;
  Section last_{};
  bool hasLast_ = false;
  bool connect_ = true;  // whether a new section joins the previous one with triangles
};

}  // namespace ink
