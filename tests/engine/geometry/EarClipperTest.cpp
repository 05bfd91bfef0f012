#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/geometry/EarClipper.h"
#include "engine/geometry/Polygon.h"

namespace ink {
namespace {

using Outline = std::vector<Vector2>;

Outline Reversed(Outline p) {
  std::reverse(p.begin(), p.end());
  return p;
}

// A comb of `teeth` teeth standing on a bar with a bevelled left end: concave, and past the size
// where the clipper looks only at the vertices near each ear.
Outline Comb(int teeth) {
  Outline p = {{0, 0}, {static_cast<float>(2 * teeth), 0}};
  for (int i = teeth - 1; i >= 0; --i) {
    float x = static_cast<float>(2 * i);
    p.insert(p.end(), {{x + 2, 1}, {x + 1.5f, 3}, {x + 1, 1}});
  }
  return p;
}

struct ClipCase {
  const char* name;
  Outline outline;
  size_t triangles;         // clipped, straight corners dropped
  bool fanned = false;      // convex: drawn as a fan of n - 2 triangles from the first corner
};

// The triangles, wound as the outline (a flat one allowed), must add up to its area: then they
// neither overlap nor leave gaps.
void ExpectTiling(const Outline& outline, const std::vector<uint32_t>& tri, bool flatAllowed) {
  float sign = Polygon::SignedArea(outline) > 0.0f ? 1.0f : -1.0f;
  float total = 0.0f;
  for (size_t i = 0; i < tri.size(); i += 3) {
    ASSERT_LT(std::max({tri[i], tri[i + 1], tri[i + 2]}), outline.size());
    Vector2 a = outline[tri[i]], b = outline[tri[i + 1]], c = outline[tri[i + 2]];
    float part = Vector2::Cross(b - a, c - a) * 0.5f * sign;
    if (flatAllowed) {
      EXPECT_GE(part, 0.0f) << "triangle " << i / 3 << " is wound against the outline";
    } else {
      EXPECT_GT(part, 0.0f) << "triangle " << i / 3 << " is flat or wound against the outline";
    }
    total += part;
  }
  EXPECT_NEAR(total, std::fabs(Polygon::SignedArea(outline)), 1e-4f);
}

// Bodies and drawn shapes are cut by one clipper: a drawn outline that is not convex gets the
// body's triangles, found on its counter-clockwise walk and wound back as the outline; a convex
// one is fanned.
TEST(EarClipperTest, BodiesAndDrawnShapesGetTheSameTilingInEitherWinding) {
  const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Outline star = {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f},
                        {-3, 1}, {-1, 1}};
  // Two squares meeting at one corner, walked as one outline through it twice.
  const Outline touching = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
  const ClipCase cases[] = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 1, true},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, true},
      {"clockwise square", Reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2, true},
      {"convex with a straight corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 3, true},
      {"concave ell", ell, 4},
      {"clockwise ell", Reversed(ell), 4},
      {"star", star, 8},
      {"clockwise star", Reversed(star), 8},
      {"straight run", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
      {"touching at a corner", touching, 4},
      {"clockwise, touching at a corner", Reversed(touching), 4},
      // Clipping a tooth leaves its base on a straight run, which is dropped.
      {"comb", Comb(12), 26},
      {"clockwise comb", Reversed(Comb(12)), 26},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t n = c.outline.size();
    const bool ccw = Polygon::SignedArea(c.outline) > 0.0f;
    // The body form takes counter-clockwise corners only.
    std::vector<DPoint> points;
    for (size_t i = 0; i < n; ++i) {
      Vector2 p = c.outline[ccw ? i : n - 1 - i];
      points.push_back({p.x, p.y});
    }
    auto index = [&](int k) { return static_cast<uint32_t>(ccw ? k : static_cast<int>(n) - 1 - k); };
    std::vector<uint32_t> body;
    for (const auto& t : EarClipper::Triangulate(points)) {
      if (ccw) body.insert(body.end(), {index(t[0]), index(t[1]), index(t[2])});
      else body.insert(body.end(), {index(t[0]), index(t[2]), index(t[1])});
    }
    ASSERT_EQ(body.size(), 3 * c.triangles);
    ExpectTiling(c.outline, body, false);

    std::vector<uint32_t> drawn = {7, 7, 7};  // appended to, never cleared
    EarClipper::Triangulate(c.outline, drawn);
    ASSERT_EQ(drawn[0], 7u);
    drawn.erase(drawn.begin(), drawn.begin() + 3);
    if (c.fanned) {
      ASSERT_EQ(drawn.size(), 3 * (n - 2));
      EXPECT_EQ(drawn[0], 0u);
      ExpectTiling(c.outline, drawn, true);
    } else {
      EXPECT_EQ(drawn, body);
    }
  }
}

// Flat, crossing and tangled outlines end in both forms, with no index past the outline.
TEST(EarClipperTest, DegenerateOutlinesEndWithoutAStrayIndex) {
  const Outline cases[] = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1e-9f}},   // all but flat
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}},                // a bow tie crossing itself
      {{0, 0}, {4, 0}, {0, 4}, {4, 4}, {2, -2}, {2, 6}},  // a tangle
  };
  for (const Outline& c : cases) {
    SCOPED_TRACE(c.size());
    std::vector<uint32_t> tri;
    EarClipper::Triangulate(c, tri);
    std::vector<DPoint> points;
    for (Vector2 p : c) points.push_back({p.x, p.y});
    for (const auto& t : EarClipper::Triangulate(points)) tri.insert(tri.end(), t.begin(), t.end());
    EXPECT_LE(tri.size(), c.size() < 3 ? 0u : 6 * (c.size() - 2));
    for (uint32_t k : tri) EXPECT_LT(k, c.size());
  }
}

TEST(EarClipperTest, ThinSliversInDoublePrecisionAreClippedToTheirArea) {
  // A long bar with a hair-thin notch, far from the origin, where floats keep no such detail.
  const double x0 = 1e5, y0 = -1e5;
  const std::vector<DPoint> outline = {{x0, y0},        {x0 + 100, y0},       {x0 + 100, y0 + 1},
                                       {x0 + 1, y0 + 1}, {x0 + 1, y0 + 1e-3}, {x0, y0 + 1e-3 + 1}};
  auto tri = EarClipper::Triangulate(outline);
  double total = 0.0;
  for (const auto& t : tri) {
    double area = Orient(outline[t[0]], outline[t[1]], outline[t[2]]) / 2.0;
    EXPECT_GT(area, 0.0);
    total += area;
  }
  EXPECT_NEAR(total, Polygon::SignedArea(outline), 1e-6);
}

TEST(PolygonTest, AreaAndConvexityInEitherWinding) {
  struct Case {
    Outline outline;
    float area;
    bool convex;
  };
  const Case cases[] = {
      {{{0, 0}, {2, 0}, {2, 3}, {0, 3}}, 6.0f, true},
      {Reversed({{0, 0}, {2, 0}, {2, 3}, {0, 3}}), -6.0f, true},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f, true},  // a straight corner is no turn
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, false},
      {{{0, 0}, {1, 1}}, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outline.size());
    EXPECT_FLOAT_EQ(Polygon::SignedArea(c.outline), c.area);
    EXPECT_EQ(Polygon::IsConvex(c.outline), c.convex);
    std::vector<DPoint> d;
    for (Vector2 p : c.outline) d.push_back({p.x, p.y});
    EXPECT_NEAR(Polygon::SignedArea(d), c.area, 1e-9);
  }
}

}  // namespace
}  // namespace ink
