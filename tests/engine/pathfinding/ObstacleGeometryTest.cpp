#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/pathfinding/ObstacleGeometry.h"
#include "engine/pathfinding/ObstacleSet.h"

namespace ink {
namespace {

// A "U" open at the top: the notch between the arms is outside.
const std::vector<Vector2> kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

std::vector<Vector2> Reversed(std::vector<Vector2> v) { return {v.rbegin(), v.rend()}; }

TEST(ObstacleGeometryTest, PointInConcavePolygonEitherWinding) {
  struct Case {
    Vector2 p;
    bool inside;
  } cases[] = {
      {{0.5f, 2.5f}, true},   // left arm
      {{2.5f, 2.5f}, true},   // right arm
      {{1.5f, 0.5f}, true},   // base
      {{1.5f, 2.0f}, false},  // in the notch
      {{1.5f, 3.5f}, false},  // above the notch
      {{-0.5f, 1.0f}, false},
      {{3.5f, 2.5f}, false},
      {{0.5f, 1.0f}, true},  // level with the notch's bottom vertices
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObstacleGeometry::PointInPolygon(c.p, kU), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(ObstacleGeometry::PointInPolygon(c.p, Reversed(kU)), c.inside) << c.p.x << "," << c.p.y;
  }
}

TEST(ObstacleGeometryTest, SegmentDistanceToFootEndsAndPoints) {
  struct Case {
    Vector2 p, a, b;
    float distance;
  } cases[] = {
      {{1, 2}, {0, 0}, {4, 0}, 2.0f},            // foot inside the segment
      {{-3, 4}, {0, 0}, {4, 0}, 5.0f},           // beyond the first end
      {{7, 4}, {0, 0}, {4, 0}, 5.0f},            // beyond the second end
      {{1, 1}, {0, 0}, {2, 2}, 0.0f},            // on a diagonal segment
      {{0, 1}, {0, 0}, {2, 2}, std::sqrt(0.5f)},
      {{3, 4}, {0, 0}, {0, 0}, 5.0f},            // a segment of no length is its point
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(std::sqrt(ObstacleGeometry::SegmentDistanceSq(c.p, c.a, c.b)), c.distance, 1e-6f);
  }
}

TEST(ObstacleGeometryTest, CircleAgainstPolygonCountsInsideAndEdgesButNotTouching) {
  struct Case {
    Vector2 c;
    float r;
    bool overlaps;
  } cases[] = {
      {{0.5f, 2.5f}, 0.01f, true},   // centre inside an arm
      {{1.5f, 2.0f}, 0.49f, false},  // in the notch, short of both arms
      {{1.5f, 2.0f}, 0.51f, true},   // in the notch, reaching the arms
      {{1.5f, 1.5f}, 0.5f, false},   // touching the notch's floor and sides only
      {{4.0f, 4.0f}, 1.4f, false},   // off the corner (3, 3) by sqrt(2)
      {{4.0f, 4.0f}, 1.42f, true},
      {{-1.0f, 1.5f}, 1.0f, false},  // touching the left side
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObstacleGeometry::CircleOverlapsPolygon(c.c, c.r, kU), c.overlaps) << c.c.x << "," << c.c.y << " r " << c.r;
  }
}

TEST(ObstacleGeometryTest, CircleAgainstThickPolylineHonoursThicknessAndClosing) {
  const std::vector<Vector2> chain = {{0, 0}, {4, 0}, {4, 4}};
  // Half thickness 0.25 plus radius 0.5 reaches 0.75 from the chain.
  EXPECT_TRUE(ObstacleGeometry::CircleOverlapsPolyline({2, 0.7f}, 0.5f, chain, 0.25f, false));
  EXPECT_FALSE(ObstacleGeometry::CircleOverlapsPolyline({2, 0.8f}, 0.5f, chain, 0.25f, false));
  // (1.5, 1.6) lies 0.07 from the closing segment (4, 4) -> (0, 0), which exists only when closed.
  EXPECT_FALSE(ObstacleGeometry::CircleOverlapsPolyline({1.5f, 1.6f}, 0.1f, chain, 0.0f, false));
  EXPECT_TRUE(ObstacleGeometry::CircleOverlapsPolyline({1.5f, 1.6f}, 0.1f, chain, 0.0f, true));
  EXPECT_TRUE(ObstacleGeometry::CircleOverlapsSegment({0, 0.99f}, 1.0f, {-1, 0}, {1, 0}));
  EXPECT_FALSE(ObstacleGeometry::CircleOverlapsSegment({0, 1.0f}, 1.0f, {-1, 0}, {1, 0}));
}

TEST(ObstacleGeometryTest, SetRefusesBadGeometryAndBoundsIncludeThickness) {
  ObstacleSet set;
  const float nan = std::nanf("");
  const std::vector<Vector2> two = {{0, 0}, {1, 0}};
  const std::vector<Vector2> withNan = {{0, 0}, {nan, 0}, {1, 1}};
  EXPECT_FALSE(set.AddCircle({0, 0}, -1.0f));
  EXPECT_FALSE(set.AddCircle({nan, 0}, 1.0f));
  EXPECT_FALSE(set.AddPolygon(two));
  EXPECT_FALSE(set.AddPolygon(withNan));
  EXPECT_FALSE(set.AddPolyline(two, -0.1f));
  EXPECT_FALSE(set.AddPolyline({}, 0.1f));
  EXPECT_EQ(set.rejectedCount(), 6);
  EXPECT_TRUE(set.shapes().empty());

  ASSERT_TRUE(set.AddPolyline(two, 0.5f));
  EXPECT_EQ(set.shapes()[0].bounds, Rect::MinMax({-0.25f, -0.25f}, {1.25f, 0.25f}));
  set.Clear();
  EXPECT_EQ(set.rejectedCount(), 0);
  EXPECT_TRUE(set.points().empty());
}

}  // namespace
}  // namespace ink
