/*
 * Takes a stroke through its life: points are added while it is kinematic and has no outline,
 * ActiveLine turns it into a falling body with a polygon and two end caps, PauseLine freezes it,
 * and Init strips it for reuse. Most tests skip the pointer and call the stroke directly, so
 * whatever the drawer would supply, such as the ink used, is set by hand. The order matters:
 * outline, caps and mass are read only after ActiveLine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/drawing/LineCollision.h"
#include "tests/game/drawing/DrawingScene.h"

namespace ink {
namespace {

// Strokes taken from the pool and given points directly, as the drawer gives them.
class LineDrawTest : public test::DrawingScene {
 protected:
  // Init comes before the points, since it empties the stroke. The stroke is returned still being
  // drawn; calling ActiveLine is left to the test.
  LineDraw& Stroke(const std::vector<Vector2>& points) {
    GameObject* made = pools->SpawnLine();
    made->SetActive(true);
    auto* stroke = made->GetComponent<LineDraw>();
    stroke->Init();
    for (Vector2 p : points) stroke->AddPoint(p);
    return *stroke;
  }
  static const std::vector<Vector2>& Outline(LineDraw& stroke) {
    return stroke.GetComponent<PolygonCollider2D>()->GetPath(0);
  }
};

TEST_F(LineDrawTest, PointsMustBeFartherThanTheSpacingAndOnlyTheNewestIsWritten) {
  LineDraw& stroke = Stroke({{0, 0}});
  struct Case {
    Vector2 at;
    float added;
  };
  // The cases run in order on one stroke. A distance of exactly 0.1 is not enough, 0.1001 is, and
  // the same spot again adds nothing because distance is now measured from the point just
  // accepted.
  const Case cases[] = {{{0.1f, 0}, 0.0f}, {{0.0f, 0.05f}, 0.0f}, {{0.1001f, 0}, 0.1001f}, {{0.1001f, 0}, 0.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(stroke.AddPoint(c.at), c.added) << c.at.x << ", " << c.at.y;
  EXPECT_EQ(stroke.pointCount, 2);
  EXPECT_EQ(stroke.listPoints.size(), 2u);

  // Earlier positions keep what they were given while drawing.
  stroke.lineRenderer->SetPosition(0, {7, 7, 0});
  // This lies 0.3999 from the last point, so it becomes the third. The planted (7, 7) would be
  // overwritten if AddPoint rewrote the whole line.
  stroke.AddPoint({0.5f, 0});
  EXPECT_EQ(stroke.lineRenderer->positionCount(), 3);
  EXPECT_EQ(stroke.lineRenderer->GetPosition(0), Vector3(7, 7, 0));
  EXPECT_EQ(stroke.lineRenderer->GetPosition(2), Vector3(0.5f, 0, 0));
}

TEST_F(LineDrawTest, AFinishedStrokeIsRedrawnWithEachCornerFlanked) {
  for (int n : {2, 10}) {
    std::vector<Vector2> points;
    // A zigzag whose neighbours are 0.5 apart (0.3 across, 0.4 up or down), so no point is refused
    // for its spacing.
    for (int i = 0; i < n; ++i) points.push_back({0.3f * static_cast<float>(i), i % 2 ? 0.4f : 0.0f});
    LineDraw& stroke = Stroke(points);
    stroke.ActiveLine();
    const auto& drawn = stroke.lineRenderer->positions();
    // Each segment writes its start, a point just after it and a point just before the next
    // corner, and the last point closes the list: 3 * (n - 1) + 1, which is 4 for two points and
    // 28 for ten.
    ASSERT_EQ(static_cast<int>(drawn.size()), 3 * n - 2);
    for (int k = 0; k + 1 < n; ++k) {
      Vector3 p = stroke.listPoints[static_cast<size_t>(k)], q = stroke.listPoints[static_cast<size_t>(k + 1)];
      EXPECT_EQ(drawn[static_cast<size_t>(3 * k)], p);
      EXPECT_EQ(drawn[static_cast<size_t>(3 * k + 1)], Vector3::Lerp(p, q, 0.0001f));
      EXPECT_EQ(drawn[static_cast<size_t>(3 * k + 2)], Vector3::Lerp(q, p, 0.0001f));
    }
    EXPECT_EQ(drawn.back(), stroke.listPoints.back());
    EXPECT_EQ(stroke.pointCount, n) << "the stored points do not change";
  }
}

TEST_F(LineDrawTest, TheOutlineIsABandAroundThePointsThinnedToTwelveHundredths) {
  // Half the thickness of the band, 0.1375: outline points lie this far to either side of the
  // stroke's points.
  const float h = 0.25f * 1.1f * 0.5f;
  // Closer than 0.12: only the pair at the first point; the end caps shape the body.
  LineDraw& shortStroke = Stroke({{0, 0}, {0.11f, 0}});
  EXPECT_FALSE(shortStroke.CanBecomeBody()) << "two outline points enclose nothing";
  shortStroke.ActiveLine();
  ASSERT_EQ(Outline(shortStroke).size(), 2u);
  EXPECT_NEAR(Outline(shortStroke)[0].y, h, 1e-5f);
  EXPECT_NEAR(Outline(shortStroke)[1].y, -h, 1e-5f);

  // The true end survives the thinning, so it comes twice and its pair is offset straight up and down.
  LineDraw& longStroke = Stroke({{0, 0}, {0.5f, 0}});
  EXPECT_TRUE(longStroke.CanBecomeBody());
  longStroke.ActiveLine();
  const std::vector<Vector2> expected = {{0.5f, -h}, {0, h}, {0, -h}, {0.5f, h}};
  ASSERT_EQ(Outline(longStroke).size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(Outline(longStroke)[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(Outline(longStroke)[i].y, expected[i].y, 1e-5f) << i;
  }

  const std::vector<Vector3> spaced = {{0, 0}, {0.05f, 0}, {0.11f, 0}, {0.12f, 0}, {0.2f, 0}, {0.3f, 0}, {0.5f, 0}};
  // Distance is taken from the last point kept, not from the neighbour: 0.05 and 0.11 are too near
  // 0, 0.12 is just far enough, 0.2 is only 0.08 further on and goes, 0.3 and 0.5 stay.
  const std::vector<Vector3> kept = {{0, 0}, {0.12f, 0}, {0.3f, 0}, {0.5f, 0}};
  EXPECT_EQ(LineCollision::TruncateVertices(spaced), kept);
}

TEST_F(LineDrawTest, AFinishedStrokeIsADynamicBodyWithTwoEndCaps) {
  LineDraw& stroke = Stroke({{-1, 0}, {0, 0.5f}, {1, 0}});
  EXPECT_FALSE(stroke.GetComponent<PolygonCollider2D>()->enabled()) << "no outline while drawn";
  EXPECT_EQ(stroke.rb2D->bodyType(), RigidbodyType2D::Kinematic);
  stroke.ActiveLine();
  EXPECT_EQ(stroke.rb2D->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_TRUE(stroke.GetComponent<PolygonCollider2D>()->enabled());
  ASSERT_EQ(stroke.listCircleGaps.size(), 2u);
  const Vector3 ends[] = {{-1, 0, 0}, {1, 0, 0}};
  for (size_t i = 0; i < 2; ++i) {
    CircleCollider2D* cap = stroke.listCircleGaps[i].get();
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->gameObject().activeInHierarchy());
    EXPECT_EQ(cap->transform().parent(), &stroke.transform());
    // The position is local: as children of the stroke the caps travel with it when it falls or
    // turns. The first cap belongs to the first point, the second to the last.
    EXPECT_EQ(cap->transform().localPosition(), ends[i]);
    EXPECT_FLOAT_EQ(cap->radius(), stroke.GetWidth() * 0.5f);
    EXPECT_EQ(cap->gameObject().layer(), GameLayers::LINE);
    EXPECT_TRUE(cap->CompareTag("Line"));
  }
  EXPECT_EQ(stroke.gameObject().layer(), GameLayers::LINE);
  EXPECT_TRUE(stroke.CompareTag("Line"));
  StepSeconds(0.5f);
  EXPECT_LT(stroke.transform().position().y, -0.5f) << "it falls";
}

// Hazards ask the physics where the line is in the very frame it is finished (a spider looks
// before the next step): the caps must already be at the ends, not where the pool left them.
TEST_F(LineDrawTest, TheEndCapsAreAtTheEndsTheMomentTheStrokeIsFinished) {
  LineDraw& stroke = Stroke({{2, 1}, {3, 1.5f}, {4, 1}});
  stroke.ActiveLine();
  const LayerMask line = LayerMask::Layer(GameLayers::LINE);
  // No Step may be put between ActiveLine and these queries; it would give the physics time to
  // catch up and hide a cap that was placed late.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.3f, line), nullptr) << "nothing of the line at the origin";
  for (size_t i = 0; i < 2; ++i) {
    CircleCollider2D* cap = stroke.listCircleGaps[i].get();
    ASSERT_NE(cap, nullptr);
    // Just past each end, outside the outline's band: only the cap reaches there.
    Vector2 beyond = i == 0 ? Vector2(1.9f, 1.0f) : Vector2(4.1f, 1.0f);
    EXPECT_EQ(Physics2D::OverlapCircle(beyond, 0.01f, line), cap) << "cap " << i;
  }
}

TEST_F(LineDrawTest, TheMassGrowsWithTheInkOnlyWhenALevelIsLoaded) {
  struct Case {
    float ink;
    float mass;
  };
  LoadLevelObject();
  // From 25 to 40 units the mass rises by 7.5, half a unit for each unit of ink. That slope would
  // give 3.95 at 4.9 units, yet 4 is expected there.
  for (const Case& c : {Case{4.9f, 4.0f}, Case{25.0f, 14.0f}, Case{40.0f, 21.5f}}) {
    // The strokes have identical points, so the difference in mass can only come from the drawer's
    // count of ink.
    drawer->currentLength = c.ink;
    LineDraw& stroke = Stroke({{0, 0}, {2, 0}});
    stroke.ActiveLine();
    EXPECT_FLOAT_EQ(stroke.rb2D->mass(), c.mass) << c.ink << " units";
  }
  game->current.reset();
  drawer->currentLength = 25.0f;
  LineDraw& stroke = Stroke({{0, 0}, {2, 0}});
  stroke.ActiveLine();
  EXPECT_LT(stroke.rb2D->mass(), 4.0f) << "no level: the colliders' own mass";
}

TEST_F(LineDrawTest, APausedLineStaysPutAndAResetOneIsBareAtTheOrigin) {
  Obstacle({0, -3}, {10, 1});
  LineDraw& stroke = Stroke({{-1, 0}, {1, 0}});
  stroke.ActiveLine();
  StepSeconds(0.3f);
  stroke.PauseLine();
  Vector3 frozen = stroke.transform().position();
  float turned = stroke.transform().rotation();
  // A body that was still dynamic would be thrown upward by this, which makes the check stronger
  // than merely waiting.
  stroke.rb2D->AddForce({0, 500}, ForceMode2D::Impulse);
  StepSeconds(0.5f);
  EXPECT_EQ(stroke.transform().position(), frozen);
  EXPECT_EQ(stroke.transform().rotation(), turned);

  auto& pin = stroke.gameObject().AddComponent<HingeJoint2D>();
  // Watches the joint without owning it, so it turns false once the component is destroyed. The
  // check waits for a Step, so a removal put off until the frame runs counts as well.
  Ref<HingeJoint2D> pinRef(&pin);
  stroke.Init();
  Step();
  EXPECT_FALSE(pinRef) << "joints of level objects are removed";
  EXPECT_TRUE(stroke.listCircleGaps.empty());
  EXPECT_EQ(pools->pool(TypePool::CIRCLE).index(), 0) << "the caps went back to the pool";
  EXPECT_EQ(stroke.transform().position(), Vector3::zero());
  EXPECT_EQ(stroke.transform().rotation(), 0.0f);
  EXPECT_EQ(stroke.rb2D->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(stroke.rb2D->velocity(), Vector2::zero());
  EXPECT_EQ(stroke.pointCount, 0);
  EXPECT_EQ(stroke.lineRenderer->positionCount(), 0);
}

TEST_F(LineDrawTest, ARandomPointLiesOnTheLineWhereverItHasMovedAndTurned) {
  LineDraw& stroke = Stroke({{-2, 0}, {0, 0}, {2, 0}});
  stroke.ActiveLine();
  stroke.PauseLine();
  // A quarter turn takes (x, 0) to (0, x) and the move adds (1, 3): (-2, 0) ends at (1, 1) and (2,
  // 0) at (1, 5). The line was paused first so that it holds this pose.
  stroke.transform().SetPositionAndRotation({1, 3, 0}, 90.0f);
  const std::vector<Vector2> onLine = {{1, 1}, {1, 3}, {1, 5}};  // the points, turned upright
  std::vector<int> hits(onLine.size(), 0);
  // An even choice among three points gives about 100 hits each, so asking for more than 50 leaves
  // wide room for chance while still catching a point that is seldom or never chosen.
  for (int i = 0; i < 300; ++i) {
    Vector2 aim = stroke.GetRandomPos();
    auto at = std::find_if(onLine.begin(), onLine.end(), [&](Vector2 p) { return Vector2::Distance(p, aim) < 1e-4f; });
    ASSERT_NE(at, onLine.end()) << "off the line: " << aim.x << ", " << aim.y;
    ++hits[static_cast<size_t>(at - onLine.begin())];
  }
  for (int h : hits) EXPECT_GT(h, 50) << "every point is picked";
}

}  // namespace
}  // namespace ink
