/*
 * Checks the static Physics2D queries, collider closest points, and layer names and masks against
 * small scenes with known geometry. Row lays out three boxes on two named layers, and most query
 * tests read their expected names and distances from that layout. The queries work on the active
 * scene, which the last test swaps for one without a physics world. Whether queries hit triggers
 * is a static setting, so TearDown puts it back to true for the next test.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

class QueryTest : public test::PhysicsScene {
 protected:
  void SetUp() override {
    PhysicsScene::SetUp();
    PhysicsLayers::SetName(8, "Line");
    PhysicsLayers::SetName(9, "Map");
  }
  void TearDown() override {
    Physics2D::SetQueriesHitTriggers(true);
    PhysicsScene::TearDown();
  }
  // Static boxes along the x axis: Near at 2, Far at 6 (on "Map"), Wall at 4 (on "Line").
  void Row() {
    // Created farthest first, so a query that returned hits in creation order would fail the
    // nearest-hit and sorting checks.
    Ground({6, 0}, {1, 1}, "Far").SetLayer(9);
    Ground({4, 0}, {1, 1}, "Wall").SetLayer(8);
    Ground({2, 0}, {1, 1}, "Near").SetLayer(9);
  }
};

std::vector<std::string> HitNames(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
  return out;
}

TEST_F(QueryTest, RaycastFindsTheNearestHitOnItsMask) {
  Row();
  // The direction has length 2, yet the expected distance is in world units: Near is 1 wide and
  // centred at 2, so its face is at 1.5. An unscaled ray fraction would give 0.75.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::FromNames({"Line"})).collider->gameObject().name(),
            "Wall");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f)) << "too short to reach";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no hit";
  // Starting inside a collider reports it at once.
  RaycastHit2D inside = Physics2D::Raycast({4, 0}, {1, 0});
  EXPECT_EQ(inside.collider->gameObject().name(), "Wall");
  EXPECT_EQ(inside.distance, 0.0f);
}

TEST_F(QueryTest, RaycastAllSortsByDistanceAndReportsEachColliderOnce) {
  Row();
  // A comb split into several convex pieces: the ray crosses three of them but it is one collider.
  GameObject& comb = scene().CreateGameObject("Comb");
  comb.transform().SetPosition({8, -0.5f});
  std::vector<Vector2> outline{{0, 0}, {5, 0}, {5, 1}, {4, 1}, {4, 0.5f}, {3, 0.5f}, {3, 1}, {2, 1}, {2, 0.5f},
                               {1, 0.5f}, {1, 1}, {0, 1}};
  comb.AddComponent<PolygonCollider2D>().SetPoints(outline);
  // Guards the test's premise: with a single convex piece, the check for one hit per collider
  // would prove nothing.
  ASSERT_GT(comb.GetComponent<PolygonCollider2D>()->pieceCount(), 1);
  // The comb stands at y = -0.5, so a ray at 0.25 runs at 0.75 in its own coordinates. That is
  // above the notch floors at 0.5 and below the tips at 1, which makes it enter and leave each of
  // the three teeth.
  auto hits = Physics2D::RaycastAll({0, 0.25f}, {1, 0});
  EXPECT_EQ(HitNames(hits), (std::vector<std::string>{"Near", "Wall", "Far", "Comb"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0.25f}, {1, 0}, 100.0f, LayerMask::FromNames({"Map"}))),
            (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(QueryTest, OverlapCircleHonoursMasksAndTriggers) {
  Row();
  Ground({2, 1.5f}, {1, 1}, "Cloud").GetComponent<Collider2D>()->SetIsTrigger(true);
  // Near ends at x = 2.5 and Wall starts at 3.5. Radius 0.4 covers only 2.6 to 3.4 and touches
  // neither, while 0.6 reaches both.
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.4f), nullptr) << "the gap between Near and Wall";
  std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({3, 0}, 0.6f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.6f, LayerMask::FromNames({"Map"}))->gameObject().name(), "Near");
  // The circle spans y = 0.4 to 1.4, overlapping Near, whose top is at 0.5, and the Cloud trigger,
  // whose bottom is at 1. With triggers switched off only Near is left.
  EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0.9f}, 0.5f).size(), 2u);
  Physics2D::SetQueriesHitTriggers(false);
  ASSERT_EQ(Physics2D::OverlapCircleAll({2, 0.9f}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0.9f}, 0.5f)[0]->gameObject().name(), "Near");
}

TEST_F(QueryTest, ClosestPointLiesOnTheColliderOrIsThePointInside) {
  GameObject& box = Ground({0, 0}, {2, 2}, "Box");
  box.transform().SetRotation(45.0f);
  Step(2);  // a moved collider takes its new place at the next physics step
  Collider2D& c = *box.GetComponent<Collider2D>();
  // Turned by 45 degrees, the 2x2 box points a corner along +x at a distance of sqrt(2), about
  // 1.41421.
  Vector2 corner = c.ClosestPoint({5, 0});
  EXPECT_NEAR(corner.x, 1.41421f, 1e-3f);
  EXPECT_NEAR(corner.y, 0.0f, 1e-3f);
  EXPECT_EQ(c.ClosestPoint({0.3f, 0.2f}), Vector2(0.3f, 0.2f));
  // Created after the last step and queried at once, so gravity hasn't moved it and its top is at
  // 5 + 0.5 = 5.5.
  Collider2D& ball = *Ball({5, 5}, 0.5f).GetComponent<Collider2D>();
  Vector2 onBall = ball.ClosestPoint({5, 8});
  EXPECT_NEAR(onBall.y, 5.5f, 1e-4f);
}

TEST_F(QueryTest, LayersAreNamedOnceAndMasksReportUnknownNames) {
  EXPECT_EQ(PhysicsLayers::NameToLayer("Line"), 8);
  EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
  LogCapture log;
  PhysicsLayers::SetName(10, "Line");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already names layer 8"));
  std::vector<std::string> names{"Line", "Lava?", "Map"};
  // Line still stands for layer 8 because the attempt to give the name to layer 10 was refused.
  // The unknown name adds no bit, so the mask is 256 + 512 = 768.
  EXPECT_EQ(LayerMask::FromNames(names).value, (1u << 8) | (1u << 9));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Lava?'"));
}

TEST_F(QueryTest, BadQueriesAndScenesWithoutAWorldFindNothing) {
  Row();
  LogCapture log;
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {std::nanf(""), 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a finite ray"));
  // From here the queries look at Menu, which has no PhysicsWorld, so Row's boxes can't be found.
  // They must return empty results instead of failing.
  SceneManager::SetActiveScene(SceneManager::CreateScene("Menu"));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2, 0}, 1.0f).empty());
}

}  // namespace
}  // namespace ink
