/*
 * Turns fill settings into geometry for two ways of cutting. A straight fill becomes a half-plane
 * and a radial fill a start angle with a signed sweep, both measured from the image's rectangle,
 * so an outline and finished triangles are cut along the same lines. ClipOutline trims a given
 * outline to that region. CoverPieces describes the region itself as convex pieces, passing an
 * enlarged rectangle through ClipOutline for straight fills and building triangles for radial
 * ones.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace ink::ui {

namespace {

constexpr float TWO_PI = 2.0f * Mathf::PI;

// The kept side of a straight fill: points p with Dot(normal, p) <= offset.
struct Cut {
  Vector2 normal;
  float offset;
};

// Right and Top flip the normal, so both sides of the test are negated. Right with amount 0.25 on
// x from 0 to 100 gives normal (-1, 0) and offset -75, which keeps x >= 75. An origin that does
// not fit the method, such as Top on a horizontal fill, acts as Left or Bottom.
Cut StraightCut(const Rect& r, const FillSettings& f) {
  float a = Mathf::Clamp01(f.amount);
  bool horizontal = f.method == FillMethod::Horizontal;
  FillOrigin origin = f.origin;
  if (origin == FillOrigin::Default) origin = horizontal ? FillOrigin::Left : FillOrigin::Bottom;
  if (horizontal && origin == FillOrigin::Right) return {{-1.0f, 0.0f}, -(r.xMax() - a * r.width)};
  if (horizontal) return {{1.0f, 0.0f}, r.xMin() + a * r.width};
  if (origin == FillOrigin::Top) return {{0.0f, -1.0f}, -(r.yMax() - a * r.height)};
  return {{0.0f, 1.0f}, r.yMin() + a * r.height};
}

// The radial start angle (radians, counter-clockwise from +x) and the signed sweep.
void RadialAngles(const FillSettings& f, float& start, float& sweep) {
  switch (f.origin) {
    case FillOrigin::Right: start = 0.0f; break;
    case FillOrigin::Bottom: start = -0.5f * Mathf::PI; break;
    case FillOrigin::Left: start = Mathf::PI; break;
    default: start = 0.5f * Mathf::PI; break;  // Top, Default
  }
  // Angles grow counter-clockwise with y up, so clockwise is a negative sweep: a quarter from Top
  // runs from 90 degrees to 0, the right side.
  sweep = Mathf::Clamp01(f.amount) * TWO_PI * (f.clockwise ? -1.0f : 1.0f);
}

Vector2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Where the ray from `c` along `dir` leaves the convex outline.
Vector2 RayExit(std::span<const Vector2> outline, Vector2 c, Vector2 dir) {
  float best = 0.0f;
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = outline[i] - c, e = outline[(i + 1) % n] - outline[i];
    float denom = Vector2::Cross(dir, e);
    if (std::fabs(denom) < 1e-9f) continue;
    float t = Vector2::Cross(a, e) / denom;   // along the ray
    float s = Vector2::Cross(a, dir) / denom;  // along the edge
    // The slack on s lets a ray through a corner still meet an edge there despite rounding. If no
    // edge is met, best stays 0 and the result is the centre itself.
    if (s >= -1e-4f && s <= 1.0f + 1e-4f && t > best) best = t;
  }
  return c + dir * best;
}

}  // namespace

void ImageFill::ClipOutline(std::span<const Vector2> outline, const Rect& rect, const FillSettings& fill,
                            std::vector<Vector2>& out) {
  out.clear();
  if (outline.size() < 3 || fill.amount <= 0.0f) return;
  if (fill.amount >= 1.0f) {
    out.assign(outline.begin(), outline.end());
    return;
  }
  if (fill.method != FillMethod::Radial360) {
    Cut cut = StraightCut(rect, fill);
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
      Vector2 p = outline[i], q = outline[(i + 1) % n];
      float dp = Vector2::Dot(cut.normal, p) - cut.offset, dq = Vector2::Dot(cut.normal, q) - cut.offset;
      if (dp <= 0.0f) out.push_back(p);
      // The edge crosses the cut, so dp and dq differ and the division is sound: dp = -3 and dq =
      // 1 put the new point 0.75 of the way to q.
      if ((dp <= 0.0f) != (dq <= 0.0f)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return;
  }
  float start = 0.0f, sweep = 0.0f;
  RadialAngles(fill, start, sweep);
  Vector2 c = rect.center();
  float direction = sweep < 0.0f ? -1.0f : 1.0f, extent = std::fabs(sweep);
  // Every outline corner within the sweep, in the order the sweep meets them.
  struct Corner {
    float along;
    Vector2 p;
  };
  thread_local std::vector<Corner> kept;  // kept between calls: steady frames allocate nothing
  kept.clear();
  for (Vector2 p : outline) {
    Vector2 d = p - c;
    if (d.sqrMagnitude() < 1e-12f) continue;
    // The angle from the start, counted in the sweep's direction; the two added turns keep fmod's
    // input positive, so the result lies in [0, TWO_PI). From Top clockwise, a corner due right
    // gives a quarter turn.
    float along = std::fmod((std::atan2(d.y, d.x) - start) * direction + 2.0f * TWO_PI, TWO_PI);
    // Corners at either end of the sweep are left out because RayExit supplies those points.
    if (along > 1e-5f && along < extent - 1e-5f) kept.push_back({along, p});
  }
  std::sort(kept.begin(), kept.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  out.push_back(c);
  out.push_back(RayExit(outline, c, Direction(start)));
  for (const Corner& k : kept) out.push_back(k.p);
  out.push_back(RayExit(outline, c, Direction(start + sweep)));
}

void ImageFill::CoverPieces(const Rect& rect, const FillSettings& fill, std::vector<std::vector<Vector2>>& pieces) {
  pieces.clear();
  if (fill.amount <= 0.0f) return;
  float margin = std::max(rect.width, rect.height) + 1.0f;
  Rect big{rect.x - margin, rect.y - margin, rect.width + 2.0f * margin, rect.height + 2.0f * margin};
  const Vector2 corners[4] = {big.min(), {big.xMax(), big.y}, big.max(), {big.x, big.yMax()}};
  if (fill.amount >= 1.0f) {
    pieces.emplace_back(std::begin(corners), std::end(corners));
    return;
  }
  if (fill.method != FillMethod::Radial360) {
    pieces.emplace_back();
    // The cut is still placed by `rect`, not by the enlarged corners, so the margin does not shift
    // the share shown.
    ClipOutline(corners, rect, fill, pieces.back());
    return;
  }
  float start = 0.0f, sweep = 0.0f;
  RadialAngles(fill, start, sweep);
  // Wedges of at most a quarter turn, each a triangle reaching well past the rectangle.
  float reach = 3.0f * (big.size().magnitude());
  // A sweep of 0.3 turns is 1.2 quarters, so two wedges of 54 degrees. The small subtraction keeps
  // an exact quarter from rounding up to two.
  int count = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (0.5f * Mathf::PI) - 1e-4f)));
  Vector2 c = rect.center();
  for (int i = 0; i < count; ++i) {
    float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(count);
    float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(count);
    pieces.push_back({c, c + Direction(a0) * reach, c + Direction(a1) * reach});
  }
}

}  // namespace ink::ui
