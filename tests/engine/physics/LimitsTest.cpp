#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using LimitsTest = test::PhysicsScene;

TEST_F(LimitsTest, CollidersRefuseMorePointsThanTheLimitWithOneWarning) {
  struct Case {
    const char* name;
    bool polygon;
    int points;
    bool kept;
  };
  const Case cases[] = {
      {"polygon at the limit", true, PhysicsSettings::kMaxPolygonVertices, true},
      {"polygon beyond it", true, PhysicsSettings::kMaxPolygonVertices + 1, false},
      {"edge at the limit", false, PhysicsSettings::kMaxEdgeVertices, true},
      {"edge of 100,000 points", false, 100000, false},
  };
  float y = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    y += 10.0f;
    LogCapture log;
    GameObject& o = scene().CreateGameObject(c.name);
    o.transform().SetPosition({0, y});
    std::vector<Vector2> points;
    for (int i = 0; i < c.points; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(c.points);
      // A circle of radius 3, or a wave along x with points 0.01 apart.
      points.push_back(c.polygon ? Vector2{3.0f * std::cos(6.2831853f * t), 3.0f * std::sin(6.2831853f * t)}
                                 : Vector2{0.01f * static_cast<float>(i - c.points / 2), std::sin(t * 100.0f)});
    }
    if (c.polygon) {
      o.AddComponent<PolygonCollider2D>().SetPoints(points);
    } else {
      o.AddComponent<EdgeCollider2D>().SetPoints(points);
    }
    Step(3);
    Vector2 onShape = o.transform().TransformPoint(points[static_cast<size_t>(c.points / 2)]).xy();
    Collider2D* found = Physics2D::OverlapCircle(onShape, 0.05f);
    EXPECT_EQ(found != nullptr && found->gameObject().name() == c.name, c.kept);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.kept ? 0 : 1);
    if (!c.kept) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "more than"));
    }
  }
}

}  // namespace
}  // namespace ink
