/*
 * Keeps one corner and a size and computes the far edges on demand, so moving x or y shifts the
 * whole rectangle. Both tests treat edges as inclusive.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace ink {

// An axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Corners are not reordered: a max left of min gives a negative width, and Contains then rejects
  // points.
  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }

  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  // Touching counts: x ranges 0 to 2 and 2 to 5 overlap, since 2 >= 2.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace ink
