#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/ConvexSplitter.h"
#include "tests/engine/physics/StrokeBand.h"

namespace ink {
namespace {

using Path = std::vector<Vector2>;

float Area(const Path& p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) a += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2.0f;
}

bool Contains(const Path& piece, Vector2 q) {
  for (size_t i = 0; i < piece.size(); ++i) {
    if (Vector2::Cross(piece[(i + 1) % piece.size()] - piece[i], q - piece[i]) < -1e-5f) return false;
  }
  return true;
}

bool Covered(const ConvexSplit& split, Vector2 q) {
  for (const Path& piece : split.pieces) {
    if (Contains(piece, q)) return true;
  }
  return false;
}

float TotalArea(const ConvexSplit& split) {
  float total = 0.0f;
  for (const Path& piece : split.pieces) total += Area(piece);
  return total;
}

// Every piece must be something Box2D accepts: convex, counter-clockwise, 3 to 8 corners.
void ExpectValidPieces(const ConvexSplit& split) {
  for (const Path& piece : split.pieces) {
    ASSERT_GE(piece.size(), 3u);
    ASSERT_LE(piece.size(), static_cast<size_t>(ConvexSplitter::kMaxVertices));
    for (size_t i = 0; i < piece.size(); ++i) {
      Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
      EXPECT_GE(Vector2::Cross(b - a, c - b), -1e-5f) << "reflex corner";
    }
    EXPECT_GT(Area(piece), 0.0f);
  }
}

ConvexSplit SplitOne(const Path& path) { return ConvexSplitter::Split(std::vector<Path>{path}); }

struct ShapeCase {
  const char* name;
  Path outline;
  float area;  // of the enclosed region
};

TEST(ConvexSplitterTest, PiecesTileTheEnclosedRegion) {
  const ShapeCase cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
      {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0f},
      {"L with a straight run", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 4.0f},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11.0f},
      // A straight two-point stroke's outline twists (its end pair is offset up and down); as a
      // band it is solid between its two rungs.
      {"twisted band", {{2, -0.5f}, {0, 0.5f}, {0, -0.5f}, {2, 0.5f}}, 2.0f},
      {"squares touching at a corner", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 2.0f},
      {"figure of eight", {{0, 0}, {2, 2}, {3, 0}, {0, 2}}, 2.4f},
      {"crossing through a vertex", {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {0, 2}}, 2.0f},
      {"pentagram", {{0, 3}, {1.76f, -2.43f}, {-2.85f, 0.93f}, {2.85f, 0.93f}, {-1.76f, -2.43f}}, 0.0f},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConvexSplit split = SplitOne(c.outline);
    EXPECT_EQ(split.degeneratePaths, 0);
    ExpectValidPieces(split);
    if (c.area > 0.0f) {
      EXPECT_NEAR(TotalArea(split), c.area, 1e-4f);
    }
  }
  // Where the pentagram's points cross over its middle, the middle (wound twice) stays filled.
  ConvexSplit star = SplitOne(cases[8].outline);
  EXPECT_TRUE(Covered(star, {0, 0}));
  EXPECT_TRUE(Covered(star, {0, 2.5f}));
  EXPECT_FALSE(Covered(star, {1.5f, 2}));
  EXPECT_EQ(SplitOne({{0, 0}, {2, 0}, {2, 2}, {0, 2}}).pieces.size(), 1u);
  EXPECT_FALSE(Covered(SplitOne(cases[3].outline), {1.5f, 2.0f})) << "a gap of the comb was filled";
}

TEST(ConvexSplitterTest, WindingDecidesHolesAndOverlaps) {
  Path outer{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  Path inner{{1, 1}, {1, 3}, {3, 3}, {3, 1}};  // clockwise: a hole
  ConvexSplit holed = ConvexSplitter::Split(std::vector<Path>{outer, inner});
  ExpectValidPieces(holed);
  EXPECT_NEAR(TotalArea(holed), 12.0f, 1e-4f);
  EXPECT_FALSE(Covered(holed, {2, 2}));
  EXPECT_TRUE(Covered(holed, {0.5f, 2}));

  Path innerSameWay(inner.rbegin(), inner.rend());
  ConvexSplit doubled = ConvexSplitter::Split(std::vector<Path>{outer, innerSameWay});
  EXPECT_NEAR(TotalArea(doubled), 16.0f, 1e-4f);
  EXPECT_TRUE(Covered(doubled, {2, 2}));

  // A stroke drawn as a closed ring around something leaves that something free.
  Path ring;
  for (int i = 0; i <= 66; ++i) {
    float a = static_cast<float>(i) * 0.1f;
    ring.push_back({3.0f * std::cos(a), 3.0f * std::sin(a)});
  }
  ConvexSplit drawnRing = SplitOne(test::StrokeBand(ring, 0.3f));
  ExpectValidPieces(drawnRing);
  EXPECT_FALSE(Covered(drawnRing, {0, 0}));
  EXPECT_FALSE(Covered(drawnRing, {2.0f, 0.5f}));
  EXPECT_TRUE(Covered(drawnRing, {0, 3}));
  EXPECT_TRUE(Covered(drawnRing, {3, 0}));
}

TEST(ConvexSplitterTest, ZigzagBandCoversTheWholeStroke) {
  for (float angle : {10.0f, 30.0f, 60.0f}) {
    SCOPED_TRACE(angle);
    Path stroke = test::Zigzag({-4, 2}, 8, 1.5f, angle, 0.11f);
    ConvexSplit split = SplitOne(test::StrokeBand(stroke, 0.25f));
    EXPECT_EQ(split.degeneratePaths, 0);
    ExpectValidPieces(split);
    // The band's whole spine, corners included, lies inside the pieces. (Its last point, the
    // true end of the stroke, lies beyond the last rung: the end cap covers that stretch.)
    Path spine = test::StrokeSpine(stroke);
    for (size_t i = 0; i + 2 < spine.size(); ++i) {
      for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        Vector2 q = Vector2::Lerp(spine[i], spine[i + 1], t);
        ASSERT_TRUE(Covered(split, q)) << "gap at spine point " << i << " (" << q.x << ", " << q.y << ")";
      }
    }
    // Nothing far from the line is filled in, such as the hollows between the teeth.
    Vector2 tooth = stroke[13];
    EXPECT_FALSE(Covered(split, tooth + Vector2{0.6f, 0.0f}));
  }
}

TEST(ConvexSplitterTest, ATangleIsFilledToItsHullInFewPieces) {
  // A path through 1,000 random points crosses itself about 120,000 times: resolved exactly it
  // made as many pieces (and minutes of work in a debug build). It becomes its convex hull; a
  // separate square beside it keeps its own shape.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
  Path tangle(1000);
  for (Vector2& p : tangle) p = {coordinate(random), coordinate(random)};
  Path square{{20, -1}, {22, -1}, {22, 1}, {20, 1}};
  ConvexSplit split = ConvexSplitter::Split(std::vector<Path>{tangle, square});
  EXPECT_TRUE(split.tangled);
  ExpectValidPieces(split);
  EXPECT_LT(split.pieces.size(), 100u);
  EXPECT_GT(TotalArea(split), 4.0f + 90.0f) << "the hull of points spread over a 10 x 10 square, and the square";
  EXPECT_LT(TotalArea(split), 4.0f + 100.0f);
  EXPECT_TRUE(Covered(split, {0, 0}));
  EXPECT_TRUE(Covered(split, {21, 0}));
  EXPECT_FALSE(Covered(split, {12, 0})) << "the two paths were joined";
}

TEST(ConvexSplitterTest, AFoldedStrokeOutlineIsNoTangle) {
  // The drawn line's outline with uneven rungs is no band: where its teeth fold over one another
  // the outline crosses itself, about once per edge, and all of it is resolved exactly.
  Path outline = test::StrokeBand(test::Zigzag({-4, 2}, 30, 1.5f, 5.0f, 0.11f), 0.25f);
  for (size_t i = 0; i < outline.size(); i += 2) outline[i] = outline[i] * 1.001f;
  ConvexSplit split = SplitOne(outline);
  EXPECT_FALSE(split.tangled);
  ExpectValidPieces(split);
  EXPECT_GT(split.pieces.size(), outline.size() / 4);
}

TEST(ConvexSplitterTest, DegeneratePathsAreCountedAndSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Path cases[] = {
      {},
      {{1, 1}, {1, 1}, {1, 1}},
      {{0, 0}, {2, 0}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
      {{0, 0}, {1, 0}, {nan, 1}},
  };
  for (const Path& p : cases) {
    ConvexSplit split = SplitOne(p);
    EXPECT_EQ(split.degeneratePaths, 1);
    EXPECT_TRUE(split.pieces.empty());
  }
  ConvexSplit mixed = ConvexSplitter::Split(std::vector<Path>{{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}}});
  EXPECT_EQ(mixed.degeneratePaths, 1);
  EXPECT_NEAR(TotalArea(mixed), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace ink
