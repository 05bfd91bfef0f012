/*
 * Turns a level's layout into candidate lines. The constructor drops each character onto its
 * ground and sorts the results from left to right, and the shape builders measure from those
 * standing boxes. Sensible sends its shapes through Keep, which drops those that leave the screen
 * or cost too much ink, while Cheap pushes its lines straight out. The ground function is called
 * again while lines are being built, so whatever it captures must stay alive until the last of
 * those calls.
 */
#include "tools/levelrun/LineFamilies.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/levelrun/LineShape.h"

namespace ink {

namespace {
// A line's ends rest this far above the ground: a stroke cannot start inside it.
constexpr float kClearance = 0.15f;
// Ends over a pit reach at most this far below the feet of the character they guard.
constexpr float kDeepestEnd = 2.5f;
// Each margin is paired with each height, and each pair gives a dome and a box, so one group of
// characters yields up to 18 lines.
constexpr float kDomeMargins[] = {0.3f, 0.7f, 1.2f};
constexpr float kDomeHeights[] = {0.4f, 0.9f, 1.5f};
constexpr float kWallGaps[] = {0.35f, 0.8f};
constexpr float kWallHeights[] = {0.3f, 1.0f};
constexpr float kLidHeights[] = {0.35f, 0.8f};
constexpr float kLidOverhangs[] = {0.5f, 1.0f};
// Cheap lines: a stick as wide as a character and a little more, a wall as high as one.
constexpr float kStickOverhang = 0.3f;
constexpr float kStickHeight = 0.5f;
constexpr float kDotLength = 0.15f;
}  // namespace

LineFamilies::LineFamilies(const LevelRun::Layout& layout, Ground ground)
    : layout_(layout), ground_(std::move(ground)) {
  // Ground is probed from the character's middle. With centre y 0 and half height 0.5, ground
  // below -3.0 is too deep to count, so the feet stay at -0.5; ground at -2 gives feet at -2 and a
  // top at -1.
  for (const LevelRun::Box& c : layout_.characters) {
    float feet = ground_({c.centre.x, c.centre.y});
    if (feet < c.centre.y - c.half.y - kDeepestEnd) feet = c.centre.y - c.half.y;  // nothing below: it hangs
    standing_.push_back({c.centre.x - c.half.x, c.centre.x + c.half.x, feet, feet + 2.0f * c.half.y});
  }
  // Sorting puts neighbours at adjacent indexes, which lets Domes take a plain index range. The
  // character numbers in family names follow this order, not the layout's.
  std::sort(standing_.begin(), standing_.end(), [](const Standing& a, const Standing& b) { return a.left < b.left; });
}

// Probes downward from `above` but goes at most 5 units below it before adding the clearance. With
// `above` at 2 and ground at -10, the floor is -3 and the end rests at -2.85.
float LineFamilies::Base(float x, float above) const {
  float lowest = above - 2.0f * kDeepestEnd;
  return std::max(ground_({x, above}), lowest) + kClearance;
}

// A line that uses exactly the whole ink total still fits. Both arguments are taken by value so
// that they can be moved into the candidate.
void LineFamilies::Keep(std::string family, std::vector<Vector2> points, std::vector<Candidate>& out) const {
  if (!LineShape::OnScreen(points) || LevelRun::LineLength(points) > layout_.ink.total) return;
  out.push_back({std::move(family), std::move(points)});
}

// `first` and `last` are inclusive indexes into standing_, with first no greater than last.
void LineFamilies::Domes(size_t first, size_t last, std::vector<Candidate>& out) const {
  float left = standing_[first].left, right = standing_[first].right, top = standing_[first].top;
  // The characters are sorted by left edge only, so the rightmost edge may belong to one in the
  // middle of the range: spans 0 to 4 and 1 to 2 need a right edge of 4.
  for (size_t i = first; i <= last; ++i) {
    left = std::min(left, standing_[i].left);
    right = std::max(right, standing_[i].right);
    top = std::max(top, standing_[i].top);
  }
  std::string over = first == last ? fmt::format("character {}", first + 1)
                                   : fmt::format("characters {}-{}", first + 1, last + 1);
  for (float margin : kDomeMargins) {
    for (float height : kDomeHeights) {
      float l = left - margin, r = right + margin, t = top + height;
      // Each side finds its own base, so the legs can differ in length on uneven ground. The probe
      // starts at the height of the crown.
      float lb = Base(l, t), rb = Base(r, t);
      Keep("dome over " + over, LineShape::Arch(l, r, lb, rb, t), out);
      Keep("box over " + over, LineShape::Box(l, r, lb, rb, t), out);
    }
  }
}

// Offers up to 22 lines for one character: 16 walls and hooks, two ramps and four lids.
void LineFamilies::Beside(const Standing& c, std::vector<Candidate>& out) const {
  float middle = (c.left + c.right) * 0.5f;
  // `side` doubles as a sign, so the same sums serve both sides: -1 steps outward from the left
  // edge, 1 from the right.
  for (float side : {-1.0f, 1.0f}) {
    float edge = side < 0 ? c.left : c.right;
    const char* name = side < 0 ? "left" : "right";
    for (float gap : kWallGaps) {
      float x = edge + side * gap;
      for (float height : kWallHeights) {
        float base = Base(x, c.top + height);
        Keep(fmt::format("wall {} of a character", name), LineShape::Segment({x, base}, {x, c.top + height}), out);
        // The hook reaches one full character width past the middle. For a character from 0 to 1
        // with the wall on its left, it ends at 1.5, half a width beyond the far edge.
        Keep(fmt::format("hook from the {} of a character", name),
             LineShape::Hook(x, base, c.top + height, middle - side * (c.right - c.left)), out);
      }
    }
    // Leaning over the character from one side to the ground beyond the other.
    float foot = edge + side * 0.4f;
    // The family is named after the side of the raised end: with its foot on the left, the stroke
    // climbs to 1.4 right of the middle and 1.2 above the head.
    Keep(fmt::format("ramp over a character from the {}", side < 0 ? "right" : "left"),
         LineShape::Segment({foot, Base(foot, c.top)}, {middle - side * 1.4f, c.top + 1.2f}), out);
  }
  for (float height : kLidHeights) {
    for (float overhang : kLidOverhangs) {
      // A lid has no legs. Both ends start at the same height above the head, so no ground is
      // probed.
      Keep("lid over a character",
           LineShape::Segment({c.left - overhang, c.top + height}, {c.right + overhang, c.top + height}), out);
    }
  }
}

void LineFamilies::Against(const LevelRun::Box& body, std::vector<Candidate>& out) const {
  // min_element would return the end iterator for an empty list, and it is dereferenced below.
  if (standing_.empty()) return;
  // Toward the nearest character: that is where the body would roll or fall.
  auto nearest = std::min_element(standing_.begin(), standing_.end(), [&body](const Standing& a, const Standing& b) {
    // Only horizontal distance counts, and on a tie the character further left is kept.
    return std::abs((a.left + a.right) * 0.5f - body.centre.x) < std::abs((b.left + b.right) * 0.5f - body.centre.x);
  });
  // A character exactly level with the body's middle counts as being on its right.
  float side = (nearest->left + nearest->right) * 0.5f >= body.centre.x ? 1.0f : -1.0f;
  float edge = body.centre.x + side * body.half.x;
  float bottom = body.centre.y - body.half.y, top = body.centre.y + body.half.y;
  float x = edge + side * 0.25f;
  Keep("prop beside a body", LineShape::Segment({x, Base(x, top)}, {x, top + 0.3f}), out);
  float toe = edge + side * 0.7f;
  // The stroke leans from 0.7 outside the body to 0.1 off its face. The min keeps the tip from
  // passing the middle of a low body: with half height 0.2 it ends 0.2 above the bottom instead of
  // 0.5.
  Keep("wedge at a body's foot",
       LineShape::Segment({toe, Base(toe, bottom + 0.2f)}, {edge + side * 0.1f, bottom + std::min(0.5f, body.half.y)}),
       out);
  Keep("prop under a body", LineShape::Segment({body.centre.x, Base(body.centre.x, bottom - 0.1f)},
                                               {body.centre.x, bottom - 0.1f}),
       out);
}

// Order matters here, because LevelSolver cuts the list from the back when its sweep or budget is
// smaller.
std::vector<Candidate> LineFamilies::Sensible() const {
  std::vector<Candidate> out;
  if (standing_.empty()) return out;
  // Groups of neighbours, widest first.
  for (size_t size = standing_.size(); size >= 1; --size) {
    // Three characters give the group 1-3, then 1-2 and 2-3, then each one alone.
    for (size_t first = 0; first + size <= standing_.size(); ++first) Domes(first, first + size - 1, out);
  }
  for (const Standing& c : standing_) Beside(c, out);
  for (const LevelRun::Box& body : layout_.bodies) Against(body, out);
  return out;
}

// Without Keep the list has a fixed length: three lines per character, plus the far stroke and the
// dot.
std::vector<Candidate> LineFamilies::Cheap() const {
  std::vector<Candidate> out;
  // At the screen's edge on the side away from the first hive, below the HUD, which takes no
  // drawing.
  float away = !layout_.hives.empty() && layout_.hives[0].x > 0 ? -1.0f : 1.0f;
  // Both ends lie inside the screen's half width of 5.3. With no hive, or one at x 0 or less, the
  // stroke goes on the right.
  out.push_back({"no line", {{away * 4.2f, 1.0f}, {away * 4.8f, 1.0f}}});
  for (size_t i = 0; i < standing_.size(); ++i) {
    const Standing& c = standing_[i];
    float y = c.top + kStickHeight;
    out.push_back({fmt::format("flat stick over character {}", i + 1),
                   {{c.left - kStickOverhang, y}, {c.right + kStickOverhang, y}}});
    for (float side : {-1.0f, 1.0f}) {
      float x = (side < 0 ? c.left : c.right) + side * 0.4f;
      float base = Base(x, c.top);
      // The wall is as tall as the character, measured from its own base, so on uneven ground its
      // top need not line up with the head.
      out.push_back({fmt::format("short wall {} of character {}", side < 0 ? "left" : "right", i + 1),
                     {{x, base}, {x, base + (c.top - c.feet)}}});
    }
  }
  // A dot dropped on the first character's head.
  Vector2 dot = standing_.empty() ? Vector2(away * 4.5f, 1.0f)
                                  : Vector2((standing_[0].left + standing_[0].right) * 0.5f, standing_[0].top + 0.5f);
  out.push_back({"dot", {dot, dot + Vector2(kDotLength, 0.0f)}});
  return out;
}

}  // namespace ink
