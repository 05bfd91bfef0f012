/*
 * Plain geometry on lists of points: some functions build a shape from a few measures, others
 * return a changed copy and leave the caller's line alone. None of them clips to the screen, so
 * OnScreen has to be asked separately.
 */
#include "tools/levelrun/LineShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ink {

namespace {
constexpr int kArchPoints = 11;
// Below 1 the dome's sides stand steeper than a circle's.
constexpr float kArchSideExponent = 0.55f;
constexpr float kCornerCut = 0.25f;
}  // namespace

// Fewer than two points make no line, and points exactly on the border still count as on screen.
bool LineShape::OnScreen(const Points& line) {
  return line.size() >= 2 && std::all_of(line.begin(), line.end(), [](Vector2 p) {
           return std::abs(p.x) <= kHalfWidth && std::abs(p.y) <= kHalfHeight;
         });
}

LineShape::Points LineShape::Arch(float left, float right, float leftBase, float rightBase, float top) {
  Points out;
  float middle = (left + right) * 0.5f, half = (right - left) * 0.5f;
  for (int i = 0; i < kArchPoints; ++i) {
    float t = static_cast<float>(i) / (kArchPoints - 1);
    // Runs from pi down to 0, so the points go from left to right.
    float angle = std::numbers::pi_v<float> * (1.0f - t);
    // The base slides from one end's height to the other's, so both ends meet their own ground.
    float base = leftBase + (rightBase - leftBase) * t;
    // In floats the sine of pi can come out just below zero, and a negative number raised to a
    // fractional power is not a number, hence the max. At the second point the sine of 0.31
    // becomes a rise of 0.52.
    float rise = std::pow(std::max(0.0f, std::sin(angle)), kArchSideExponent);
    out.push_back({middle + half * std::cos(angle), base + (top - base) * rise});
  }
  return out;
}

LineShape::Points LineShape::Box(float left, float right, float leftBase, float rightBase, float top) {
  // A narrow box cuts less, so half its width stays flat: at width 0.4 the cuts are 0.1 and the
  // lid 0.2.
  float cut = std::min(kCornerCut, (right - left) * 0.25f);
  return {{left, leftBase}, {left, top - cut}, {left + cut, top}, {right - cut, top}, {right, top - cut},
          {right, rightBase}};
}

LineShape::Points LineShape::Segment(Vector2 from, Vector2 to) { return {from, to}; }

LineShape::Points LineShape::Hook(float x, float base, float top, float overTo) {
  // At most half the way across, so the corner cannot overshoot `overTo`.
  float cut = std::min(kCornerCut, std::abs(overTo - x) * 0.5f);
  float toward = overTo > x ? 1.0f : -1.0f;
  return {{x, base}, {x, top - cut}, {x + toward * cut, top}, {overTo, top - cut}};
}

LineShape::Points LineShape::Moved(const Points& line, Vector2 by) {
  Points out = line;
  for (Vector2& p : out) p = p + by;
  return out;
}

LineShape::Points LineShape::Scaled(const Points& line, float sx, float sy) {
  if (line.empty()) return line;
  float left = line[0].x, right = line[0].x, low = line[0].y;
  for (Vector2 p : line) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    low = std::min(low, p.y);
  }
  float middle = (left + right) * 0.5f;
  Points out = line;
  // Heights are scaled from the lowest point, so a line standing on the ground keeps its foot
  // there.
  for (Vector2& p : out) p = {middle + (p.x - middle) * sx, low + (p.y - low) * sy};
  return out;
}

LineShape::Points LineShape::Shortened(const Points& line, int fromEnd, float by) {
  if (line.size() < 2) return line;
  Points out = line;
  size_t end = fromEnd == 0 ? 0 : out.size() - 1;
  size_t next = fromEnd == 0 ? 1 : out.size() - 2;
  // The cap at 0.9 keeps the end from landing on its neighbour. A share of 0.25 takes 0.5 off a
  // segment 2 long.
  out[end] = Vector2::Lerp(out[end], out[next], std::clamp(by, 0.0f, 0.9f));
  return out;
}

}  // namespace ink
