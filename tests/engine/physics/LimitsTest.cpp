/*
 * Feeds colliders, bodies and queries values at or beyond what the engine accepts, and checks that
 * a refusal or simplification is logged while the simulation carries on. Both tests loop over a
 * table of cases in one shared scene: a row builds its object or runs its query, the world steps a
 * few times, then the log is examined. Objects from earlier rows stay in the scene, so the build
 * position moves on with each row. The log capture lives inside the loop, so a row does not see
 * messages from before it began.
 */
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using LimitsTest = test::PhysicsScene;

TEST_F(LimitsTest, CollidersBoundTheirPointsWithOneWarning) {
  enum Shape { kCircle, kTangle, kWave };
  struct Case {
    const char* name;
    Shape shape;
    int points;
    // Whether the collider can still be found afterwards. This is separate from the warning: the
    // tangled polygon warns and yet stays.
    bool kept;
    const char* warning;  // null: none
  };
  const Case cases[] = {
      {"polygon at the limit", kCircle, PhysicsSettings::kMaxPolygonVertices, true, nullptr},
      {"polygon beyond it", kCircle, PhysicsSettings::kMaxPolygonVertices + 1, false, "more than"},
      {"tangled polygon", kTangle, 1000, true, "crosses itself"},
      {"edge at the limit", kWave, PhysicsSettings::kMaxEdgeVertices, true, nullptr},
      {"edge of 100,000 points", kWave, 100000, false, "more than"},
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  float y = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shapes reach at most 3 above or below their origin, so rows 10 apart cannot overlap.
    y += 10.0f;
    LogCapture log;
    GameObject& o = scene().CreateGameObject(c.name);
    o.transform().SetPosition({0, y});
    std::vector<Vector2> points;
    for (int i = 0; i < c.points; ++i) {
      // Stops short of 1, so the circle's last point does not repeat its first: 4 points would
      // give 0, 0.25, 0.5 and 0.75.
      float t = static_cast<float>(i) / static_cast<float>(c.points);
      switch (c.shape) {
        case kCircle: points.push_back({3.0f * std::cos(6.2831853f * t), 3.0f * std::sin(6.2831853f * t)}); break;
        case kTangle: points.push_back({coordinate(random), coordinate(random)}); break;
        case kWave: points.push_back({0.01f * static_cast<float>(i - c.points / 2), std::sin(t * 100.0f)}); break;
      }
    }
    if (c.shape == kWave) {
      o.AddComponent<EdgeCollider2D>().SetPoints(points);
    } else {
      o.AddComponent<PolygonCollider2D>().SetPoints(points);
    }
    Step(3);
    // Probes at one of the shape's own points: halfway round the circle, near (-3, 0), or on the
    // wave at x = 0.
    Vector2 onShape = o.transform().TransformPoint(points[static_cast<size_t>(c.points / 2)]).xy();
    Collider2D* found = Physics2D::OverlapCircle(onShape, 0.05f);
    EXPECT_EQ(found != nullptr && found->gameObject().name() == c.name, c.kept);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    }
  }
}

TEST_F(LimitsTest, ValuesBox2DCannotTakeAreRefusedBeforeItSeesThem) {
  // Finite as a float, but its square, 1e40, is past the float maximum of about 3.4e38 and becomes
  // infinite.
  const float huge = 1e20f;
  struct Case {
    const char* name;
    std::function<void(Vector2 at)> build;  // a body it makes stands at `at`
    const char* message;
  };
  const Case cases[] = {
      {"circle of radius 1e15", [&](Vector2 at) { Ball(at, 1e15f); }, "half-size"},
      {"box scaled by 1e20",
       [&](Vector2 at) { Crate(at).transform().SetLocalScale({huge, huge, 1}); }, "its scale"},
      {"gravity scale 3e38",
       [&](Vector2 at) { Crate(at).GetComponent<Rigidbody2D>()->SetGravityScale(3e38f); }, "gravity scale"},
      {"polygon with corners at 3e38",
       [&](Vector2) {
         // Fits in a float by itself, yet the width from -f to f is 6e38 and overflows to
         // infinity.
         const float f = 3e38f;
         scene().CreateGameObject("Far").AddComponent<PolygonCollider2D>().SetPoints(
             std::vector<Vector2>{{-f, -f}, {f, -f}, {f, f}, {-f, f}});
       },
       "from the origin"},
      {"edge out to 1e20",
       [&](Vector2) {
         scene().CreateGameObject("Far").AddComponent<EdgeCollider2D>().SetPoints(
             std::vector<Vector2>{{-huge, 0}, {huge, 0}});
       },
       "from the origin"},
      {"body placed at 1e20", [&](Vector2) { Crate({huge, 0}); }, "is not a place"},
      {"move to 1e20",
       [&](Vector2 at) { Crate(at).GetComponent<Rigidbody2D>()->MovePosition({huge, 0}); }, "move to"},
      {"force at 1e20",
       [&](Vector2 at) { Crate(at).GetComponent<Rigidbody2D>()->AddForceAtPosition({0, 1}, {huge, 0}); },
       "force at"},
      {"hinge pinned at 1e20",
       [&](Vector2 at) { Crate(at).AddComponent<HingeJoint2D>().SetAnchor({huge, 0}); }, "its anchors"},
      {"raycast from 1e20", [&](Vector2) { EXPECT_FALSE(Physics2D::Raycast({huge, 0}, {-1, 0})); }, "raycast"},
      {"overlap at -1e20",
       [&](Vector2) { EXPECT_EQ(Physics2D::OverlapCircle({-huge, 0}, 1.0f), nullptr); }, "overlap circle"},
  };
  Ground({0, 0});
  GameObject& witness = Crate({9, 2}, "Witness");
  Vector2 at{-9.0f, 3.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    c.build(at);
    // Moves on even after rows that ignore it. The last row to use it, the hinge, builds at x =
    // 3.8, well short of the witness at 9.
    at.x += 1.6f;
    Step(5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.message) || log.Contains(LogLevel::Error, c.message));
  }
  StepSeconds(2.0f);
  EXPECT_NEAR(witness.transform().position().y, 1.0f, 0.05f) << "the rest of the world went on as before";
  // Bodies whose collider was refused fall freely; none may be flung far or turn into NaN.
  for (Rigidbody2D* rb : scene().FindObjectsOfType<Rigidbody2D>()) {
    // Two seconds of free fall cover about 20 units, so 100 leaves room for plain falling. NaN
    // fails too, since a less-than comparison with it is false.
    EXPECT_LT(rb->position().magnitude(), 100.0f) << "a refused value still reached the body";
  }
}

}  // namespace
}  // namespace ink
