/*
 * Turns paths, ellipses, rounded rectangles and images into triangles in a draw list, with soft
 * edges made of geometry: a rim one feather wide over which alpha falls to zero. Fills end in
 * FillCleaned. Strokes go through StrokePath, which walks the line and emits cross-sections from
 * caps and joints, each joined to the one before by AddSectionPoints. Path, offset and triangle
 * buffers are members reused between calls, so their contents last only until the next call that
 * fills them, and one object must not serve two threads at once.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/geometry/EarClipper.h"
#include "engine/geometry/Polygon.h"
#include "engine/math/Mathf.h"
#include "engine/render/Image.h"
#include "engine/render/PathBuilder.h"
#include "engine/render/RenderSettings.h"

namespace ink {

namespace {

// Only alpha is scaled; the colour stays the same, so a rim fades out without shifting towards
// black.
Vertex MakeVertex(Vector2 p, Color c, float alphaScale = 1.0f) {
  return Vertex{p.x, p.y, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a * alphaScale),
                0.0f, 0.0f};
}

Vertex At(Vertex v, Vector2 p) {
  v.x = p.x;
  v.y = p.y;
  return v;
}

Vector2 Rotate(Vector2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Replaces clean_ with the usable points and returns their count. Non-finite points are dropped,
// and so are points too close to their neighbour, whose segments would have no reliable direction.
int Tessellator::CleanPath(std::span<const Vector2> points, bool closed) {
  clean_.clear();
  const float merge2 = render::MERGE_DISTANCE * render::MERGE_DISTANCE;
  for (Vector2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Measured from the last point kept, not the last one seen. With steps of 0.4 of the merge
    // distance, two points are dropped and the third, at 1.2, is kept, so a slow curve is thinned
    // and not swallowed.
    if (!clean_.empty() && (p - clean_.back()).sqrMagnitude() <= merge2) continue;
    clean_.push_back(p);
  }
  if (closed) {
    while (clean_.size() > 1 && (clean_.back() - clean_.front()).sqrMagnitude() <= merge2) clean_.pop_back();
  }
  return static_cast<int>(clean_.size());
}

void Tessellator::FillPath(std::span<const Vector2> points, Color color) {
  if (CleanPath(points, true) < 3) return;
  triangles_.clear();
  EarClipper::Triangulate(clean_, triangles_);
  FillCleaned(clean_, color, triangles_, true);
}

// The points are used uncleaned, because dropping one would shift the numbers that the caller's
// triangles refer to.
void Tessellator::FillPath(std::span<const Vector2> points, Color color, std::span<const uint32_t> triangles,
                           bool feathered) {
  if (points.size() < 3) return;
  FillCleaned(points, color, triangles, feathered);
}

// True when an opaque stroke hides the fill's edge, so the fill can go without its rim. At a width
// of two feathers the stroke's solid core reaches half a feather to each side of the path, just
// the band the rim would occupy.
bool Tessellator::Covers(Color stroke, float strokeWidth) {
  return stroke.a >= 1.0f && strokeWidth >= 2.0f * render::FEATHER;
}

// Needs at least 3 points, which its callers check, and triangles that index into pts. With
// feathering each point gives two vertices, without it one.
void Tessellator::FillCleaned(std::span<const Vector2> pts, Color color, std::span<const uint32_t> triangles,
                              bool feathered) {
  size_t n = pts.size();
  float area = Polygon::SignedArea(pts);
  if (std::fabs(area) < 1e-4f || color.a <= 0.0f) return;
  // The sign of the area tells the winding, so normals point out of the shape for either direction
  // of travel.
  float outward = area > 0.0f ? 1.0f : -1.0f;
  if (!feathered) {
    Vertex solid = MakeVertex({}, color);
    uint32_t base = list_.vertexCount();
    for (Vector2 p : pts) list_.AddVertex(At(solid, p));
    list_.SetTexture(nullptr);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      list_.AddTriangle(base + triangles[t], base + triangles[t + 1], base + triangles[t + 2]);
    }
    return;
  }
  // Each corner moves half a feather in for the solid part and half out for the transparent rim.
  offsets_.resize(n);
  Vector2 nPrev = -Vector2::Perpendicular((pts[0] - pts[n - 1]).normalized()) * outward;
  for (size_t i = 0; i < n; ++i) {
    Vector2 nNext = -Vector2::Perpendicular((pts[(i + 1) % n] - pts[i]).normalized()) * outward;
    Vector2 m = (nPrev + nNext).normalized();
    // Opposite normals cancel at a spike, and a repeated point has no normal of its own; the
    // usable neighbour is taken instead.
    if (m == Vector2::zero()) m = nNext == Vector2::zero() ? nPrev : nNext;
    // Dividing by the cosine keeps both edges moving by half a feather. At a right angle the
    // cosine is 0.707, so the corner moves 0.707 feathers along the diagonal, which is 0.5 across
    // each edge. The floor stops sharp corners from shooting far out.
    float cosine = std::max(Vector2::Dot(m, nNext == Vector2::zero() ? nPrev : nNext), 1.0f / render::MITER_LIMIT);
    offsets_[i] = m * (0.5f * render::FEATHER / cosine);
    nPrev = nNext;
  }
  Vertex solid = MakeVertex({}, color), rim = MakeVertex({}, color, 0.0f);
  uint32_t base = list_.vertexCount();
  for (size_t i = 0; i < n; ++i) {
    // Solid and rim vertices alternate: point i has its solid vertex at base + 2i and its rim
    // vertex at base + 2i + 1. The index arithmetic below relies on it.
    list_.AddVertex(At(solid, pts[i] - offsets_[i]));
    list_.AddVertex(At(rim, pts[i] + offsets_[i]));
  }
  list_.SetTexture(nullptr);
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    list_.AddTriangle(base + 2 * triangles[t], base + 2 * triangles[t + 1], base + 2 * triangles[t + 2]);
  }
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t j = (i + 1) % static_cast<uint32_t>(n);
    list_.AddQuad(base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
  }
}

// Adds four vertices across the line, from left fringe to right fringe, and joins them to the
// previous section with three strips: fading, solid, fading. Each side's core point comes before
// its fringe point in the parameters.
void Tessellator::AddSectionPoints(const StrokeStyle& s, Vector2 lc, Vector2 lf, Vector2 rc, Vector2 rf) {
  Section cur{list_.AddVertex(At(s.fringeColor, lf)), list_.AddVertex(At(s.coreColor, lc)),
              list_.AddVertex(At(s.coreColor, rc)), list_.AddVertex(At(s.fringeColor, rf))};
  if (hasLast_ && connect_) {
    AddStrokeQuad(last_.fl, last_.cl, cur.cl, cur.fl);
    AddStrokeQuad(last_.cl, last_.cr, cur.cr, cur.cl);
    AddStrokeQuad(last_.cr, last_.fr, cur.fr, cur.cr);
  }
  last_ = cur;
  hasLast_ = true;
}

void Tessellator::AddStrokeQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Round caps, arcs and pivots keep one side of the line on the same points from section to
  // section; the triangles there have no area and are left out.
  const auto& v = list_.vertices();
  auto same = [&](uint32_t i, uint32_t j) { return v[i].x == v[j].x && v[i].y == v[j].y; };
  if (!same(a, b) && !same(b, c) && !same(a, c)) list_.AddTriangle(a, b, c);
  if (!same(a, c) && !same(c, d) && !same(a, d)) list_.AddTriangle(a, c, d);
}

void Tessellator::AddSection(const StrokeStyle& s, Vector2 p, Vector2 leftDir, Vector2 rightDir, float leftScale,
                             float rightScale) {
  AddSectionPoints(s, p + leftDir * (s.core * leftScale), p + leftDir * (s.fringe * leftScale),
                   p + rightDir * (s.core * rightScale), p + rightDir * (s.fringe * rightScale));
}

// Sweeps a half circle as pairs of mirrored points. A start cap opens from the tip, where both
// sides meet, to full width; an end cap runs the other way, so its first section joins the line at
// full width.
void Tessellator::AddCap(const StrokeStyle& s, Vector2 p, Vector2 dir, bool start) {
  Vector2 n = Vector2::Perpendicular(dir);
  int k = PathBuilder::ArcSegments(s.fringe, 0.5f * Mathf::PI);
  for (int i = 0; i <= k; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(k);
    float phi = 0.5f * Mathf::PI * (start ? t : 1.0f - t);
    Vector2 back = (start ? -dir : dir) * std::cos(phi), side = n * std::sin(phi);
    AddSection(s, p, back + side, back - side, 1.0f, 1.0f);
  }
}

// Emits the sections that carry the line round a corner. The inner side uses a single miter point
// if the segments are long enough, otherwise it pivots on the joint; the outer side is an arc, or
// a miter point where the two can hardly be told apart.
void Tessellator::AddJoint(const StrokeStyle& s, Vector2 p, Vector2 dPrev, Vector2 dNext, float lenPrev,
                           float lenNext) {
  // The turn's angle theta from its sine and cosine (both directions are unit length): the
  // half-angle values come from them directly, the angle itself only for an arc.
  float cross = Vector2::Cross(dPrev, dNext), dot = Vector2::Dot(dPrev, dNext);
  float sine = std::fabs(cross);
  // Almost straight on: one section across the averaged normal will do. A full reversal also has a
  // tiny sine, and the test on dot keeps it out of here.
  if (sine < 1e-3f && dot > 0.0f) {
    Vector2 m = (Vector2::Perpendicular(dPrev) + Vector2::Perpendicular(dNext)).normalized();
    AddSection(s, p, m, -m, 1.0f, 1.0f);
    return;
  }
  bool turnLeft = cross > 0.0f;
  float innerSign = turnLeft ? 1.0f : -1.0f;
  Vector2 iPrev = Vector2::Perpendicular(dPrev) * innerSign;
  Vector2 iNext = Vector2::Perpendicular(dNext) * innerSign;
  // For a right-angle turn dot is 0 and sine is 1, giving cosHalf 0.707 and tanHalf 1: the inner
  // miter lies 1.414 half-widths from the joint and uses up one half-width of each segment. The
  // max guards the root against dot rounding just below -1.
  float cosHalf = std::sqrt(std::max(0.5f * (1.0f + dot), 0.0f));
  float tanHalf = 1.0f + dot > 0.0f ? sine / (1.0f + dot) : std::numeric_limits<float>::infinity();
  // Each segment may give up only half its length, as the joint at its other end may need the
  // rest. A full reversal has an infinite tangent and does not fit.
  bool innerFits = s.fringe * tanHalf <= 0.5f * std::min(lenPrev, lenNext);
  // The gap between the miter point and the round edge; below the tolerance an arc would add
  // triangles without a visible gain.
  bool arc = s.fringe * (1.0f / cosHalf - 1.0f) > render::CURVE_TOLERANCE;
  float theta = arc ? std::atan2(sine, dot) : 0.0f;
  Vector2 innerMiter = (iPrev + iNext).normalized();
  // Inner and outer sides map onto left and right by the way the line turns.
  auto emit = [&](Vector2 innerDir, float innerScale, Vector2 outerDir, float outerScale) {
    if (turnLeft) AddSection(s, p, innerDir, outerDir, innerScale, outerScale);
    else AddSection(s, p, outerDir, innerDir, outerScale, innerScale);
  };
  int steps = arc ? PathBuilder::ArcSegments(s.fringe, theta) : 0;
  auto outerAt = [&](int i) {
    if (!arc) return -innerMiter;
    // Goes from the outer normal of the incoming segment at step 0 to that of the outgoing one at
    // the last step.
    return Rotate(-iPrev, (turnLeft ? 1.0f : -1.0f) * theta * static_cast<float>(i) / static_cast<float>(steps));
  };
  float outerScale = arc ? 1.0f : 1.0f / cosHalf;
  if (innerFits) {
    for (int i = 0; i <= steps; ++i) emit(innerMiter, 1.0f / cosHalf, outerAt(i), outerScale);
    return;
  }
  // Short segments at a sharp turn: pivot the inner side on the joint itself, so nothing pokes
  // out past the line; both segments still cover their own full width there.
  emit(iPrev, 1.0f, outerAt(0), outerScale);
  for (int i = 0; i <= steps; ++i) emit(iPrev, 0.0f, outerAt(i), outerScale);
  emit(iNext, 1.0f, outerAt(steps), outerScale);
}

// Cleans the path, then lays caps and joints in path order, since each section connects to the one
// before it. A path that shrinks to one point becomes a dot as wide as the line.
void Tessellator::StrokePath(std::span<const Vector2> points, float width, Color color, bool closed) {
  if (!(width > 0.0f) || color.a <= 0.0f) return;
  int n = CleanPath(points, closed);
  if (n == 0) return;
  float half = 0.5f * width;
  if (n == 1) {
    FillCircle(clean_[0], half, color);
    return;
  }
  // Two points enclose nothing, so they are drawn as an open line with caps.
  if (closed && n < 3) closed = false;
  // Lines thinner than the feather keep a feather-wide rim and fade with their width instead.
  float fade = std::min(1.0f, width / render::FEATHER);
  // The solid core ends half a feather inside the nominal edge and the fringe half a feather
  // outside. A line exactly one feather wide has a core of 0; at half a feather wide the core is
  // still 0 and alpha is scaled by 0.5.
  StrokeStyle s{std::max(half - 0.5f * render::FEATHER, 0.0f), half + 0.5f * render::FEATHER,
                MakeVertex({}, color, fade), MakeVertex({}, color, 0.0f)};
  list_.SetTexture(nullptr);
  hasLast_ = false;
  // Each segment's direction and length, once (as normalized() would give them).
  int segments = closed ? n : n - 1;
  dirs_.resize(segments);
  lens_.resize(segments);
  for (int i = 0; i < segments; ++i) {
    Vector2 d = clean_[(i + 1) % n] - clean_[i];
    lens_[i] = d.magnitude();
    dirs_[i] = lens_[i] > 1e-5f ? d / lens_[i] : Vector2{};
  }
  if (!closed) {
    AddCap(s, clean_[0], dirs_[0], true);
    for (int i = 1; i + 1 < n; ++i) AddJoint(s, clean_[i], dirs_[i - 1], dirs_[i], lens_[i - 1], lens_[i]);
    AddCap(s, clean_[n - 1], dirs_[n - 2], false);
    hasLast_ = false;
    return;
  }
  // A loop starts on the last section of its first corner (laid down without triangles) and ends
  // by drawing that corner whole.
  connect_ = false;
  // The segment arriving at point 0 is the closing one, number n - 1, which exists only in a
  // closed path.
  AddJoint(s, clean_[0], dirs_[n - 1], dirs_[0], lens_[n - 1], lens_[0]);
  connect_ = true;
  for (int i = 1; i < n; ++i) AddJoint(s, clean_[i], dirs_[i - 1], dirs_[i], lens_[i - 1], lens_[i]);
  AddJoint(s, clean_[0], dirs_[n - 1], dirs_[0], lens_[n - 1], lens_[0]);
  hasLast_ = false;
}

void Tessellator::FillCircle(Vector2 centre, float radius, Color color) {
  DrawEllipse(Affine2D::Identity(), centre, {radius, radius}, color);
}

void Tessellator::DrawEllipse(const Affine2D& m, Vector2 centre, Vector2 radii, Color fill, Color stroke,
                              float strokeWidth) {
  shape_.clear();
  PathBuilder::AppendEllipse(shape_, m, centre, radii);
  DrawConvexShape(fill, stroke, strokeWidth);
}

void Tessellator::DrawRoundedRect(const Affine2D& m, const Rect& rect, float radius, Color fill, Color stroke,
                                  float strokeWidth) {
  shape_.clear();
  PathBuilder::AppendRoundedRect(shape_, m, rect, radius);
  DrawConvexShape(fill, stroke, strokeWidth);
}

// Expects shape_ to hold a convex outline already in target space. The fill goes in before the
// stroke so that the stroke lies over its edge.
void Tessellator::DrawConvexShape(Color fill, Color stroke, float strokeWidth) {
  if (fill.a > 0.0f && shape_.size() >= 3) {
    triangles_.clear();
    // A fan from point 0, valid because the outline is convex: 5 points give (0,1,2), (0,2,3) and
    // (0,3,4).
    for (uint32_t i = 1; i + 1 < shape_.size(); ++i) triangles_.insert(triangles_.end(), {0u, i, i + 1});
    FillCleaned(shape_, fill, triangles_, !Covers(stroke, strokeWidth));
  }
  if (strokeWidth > 0.0f && stroke.a > 0.0f) StrokePath(shape_, strokeWidth, stroke, true);
}

void Tessellator::DrawImage(const Image& image, const Vector2 (&corners)[4], Color tint, Rect uv) {
  if (image.empty() || tint.a <= 0.0f) return;
  list_.SetTexture(&image);
  Vertex v = MakeVertex({}, tint);
  // Matched to the corners by position, so corners[0] shows the (uv.x, uv.y) end of the region;
  // the caller's corner order decides how the image is turned or mirrored.
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
  uint32_t base = list_.vertexCount();
  for (int i = 0; i < 4; ++i) {
    Vertex corner = At(v, corners[i]);
    corner.u = uvs[i].x;
    corner.v = uvs[i].y;
    list_.AddVertex(corner);
  }
  list_.AddQuad(base, base + 1, base + 2, base + 3);
  // Puts the list back to untextured, so that solid triangles added next do not sample this image.
  list_.SetTexture(nullptr);
}

}  // namespace ink
