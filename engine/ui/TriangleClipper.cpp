/*
 * Cuts indexed triangles down to a convex region given as half planes and appends what remains to
 * another draw list. RectSides and PolygonSides turn a shape into sides; AppendClipped then drops
 * each triangle, copies it with shared vertices, or trims it side by side and emits a fan. The
 * working vectors are members so their storage is reused, which means one clipper must not run two
 * calls at once.
 */
#include "engine/ui/TriangleClipper.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Polygon.h"

namespace ink::ui {

std::vector<HalfPlane> TriangleClipper::RectSides(const Rect& rect) {
  // Lower limits are negated to fit the "at most" form: x >= 10 becomes -x <= -10.
  return {{{-1.0f, 0.0f}, -rect.xMin()}, {{1.0f, 0.0f}, rect.xMax()},
          {{0.0f, -1.0f}, -rect.yMin()}, {{0.0f, 1.0f}, rect.yMax()}};
}

std::vector<HalfPlane> TriangleClipper::PolygonSides(std::span<const Vector2> polygon) {
  std::vector<HalfPlane> sides;
  size_t n = polygon.size();
  if (n < 3) return {{{0.0f, 0.0f}, -1.0f}};  // keeps nothing
  // Clockwise input would turn every normal inward, so the sign of the area flips them back.
  float sign = Polygon::SignedArea(polygon) >= 0.0f ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    Vector2 edge = b - a;
    if (edge.sqrMagnitude() < 1e-12f) continue;
    // The outward normal: to the right of a counter-clockwise edge.
    Vector2 normal = Vector2(edge.y, -edge.x) * sign;
    // Normals keep the edge's length. That is enough, since clipping uses only the sign of a
    // distance and a ratio in which the length cancels.
    sides.push_back({normal, Vector2::Dot(normal, a)});
  }
  return sides;
}

TriangleClipper::Corner TriangleClipper::FromVertex(const Vertex& v) {
  return {v.x, v.y, static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b),
          static_cast<float>(v.a), v.u, v.v};
}

Vertex TriangleClipper::ToVertex(const Corner& c) {
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(std::lround(f), 0L, 255L)); };
  return {c.x, c.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a), c.u, c.v};
}

void TriangleClipper::AppendClipped(const DrawList& from, DrawList& to, std::span<const HalfPlane> sides) {
  const auto& vertices = from.vertices();
  const auto& indices = from.indices();
  constexpr uint32_t NONE = 0xffffffffu;
  // Maps source indices to indices in this call's target, so it has to start empty each time.
  copied_.assign(vertices.size(), NONE);
  auto lerp = [](const Corner& p, const Corner& q, float t) {
    auto m = [t](float a, float b) { return a + (b - a) * t; };
    return Corner{m(p.x, q.x), m(p.y, q.y), m(p.r, q.r), m(p.g, q.g),
                  m(p.b, q.b), m(p.a, q.a), m(p.u, q.u), m(p.v, q.v)};
  };
  auto outside = [&](const Vertex& v, const HalfPlane& side) {
    return side.normal.x * v.x + side.normal.y * v.y > side.offset;
  };
  for (const DrawCommand& command : from.commands()) {
    to.SetTexture(command.texture);
    uint32_t end = std::min<uint32_t>(command.firstIndex + command.indexCount, static_cast<uint32_t>(indices.size()));
    for (uint32_t i = command.firstIndex; i + 2 < end; i += 3) {
      const uint32_t corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
      bool inside = true, gone = false;
      for (const HalfPlane& side : sides) {
        int out = 0;
        for (uint32_t k : corner) out += outside(vertices[k], side);
        inside = inside && out == 0;
        // Gone needs all three corners beyond the same side. A triangle near a corner of the
        // region can lie wholly outside without that; it goes through the cut and ends up empty.
        gone = gone || out == 3;
      }
      if (gone) continue;
      if (inside) {
        // Wholly inside, the common case: copy it, sharing corners already copied.
        for (uint32_t k : corner) {
          if (copied_[k] == NONE) copied_[k] = to.AddVertex(vertices[k]);
        }
        to.AddTriangle(copied_[corner[0]], copied_[corner[1]], copied_[corner[2]]);
        continue;
      }
      polygon_ = {FromVertex(vertices[corner[0]]), FromVertex(vertices[corner[1]]), FromVertex(vertices[corner[2]])};
      for (const HalfPlane& side : sides) {
        next_.clear();
        for (size_t k = 0; k < polygon_.size(); ++k) {
          const Corner& p = polygon_[k];
          const Corner& q = polygon_[(k + 1) % polygon_.size()];
          float dp = side.normal.x * p.x + side.normal.y * p.y - side.offset;
          float dq = side.normal.x * q.x + side.normal.y * q.y - side.offset;
          if (dp <= 0.0f) next_.push_back(p);
          // Distances of -2 and 6 cut at -2 / -8 = 0.25 of the way from p to q. The two lie on
          // different sides, so the divisor is never zero.
          if ((dp <= 0.0f) != (dq <= 0.0f)) next_.push_back(lerp(p, q, dp / (dp - dq)));
        }
        polygon_.swap(next_);
        // Nothing with an area is left, so the other sides need no test.
        if (polygon_.size() < 3) break;
      }
      if (polygon_.size() < 3) continue;
      uint32_t base = to.vertexCount();
      for (const Corner& c : polygon_) to.AddVertex(ToVertex(c));
      // The cut shape stays convex, so a fan from its first corner covers it: 5 corners give 3
      // triangles.
      for (uint32_t k = 1; k + 1 < polygon_.size(); ++k) to.AddTriangle(base, base + k, base + k + 1);
    }
  }
  // Keeps later additions to the list from inheriting the last command's texture.
  to.SetTexture(nullptr);
}

}  // namespace ink::ui
