#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Spline.h"
#include "game/level_objects/SplineExtension.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class SplineExtensionTest : public test::GameFixture {
 protected:
  // The spline's space: moved to (10, 5) and doubled.
  Transform& Parent() {
    GameObject& o = scene().CreateGameObject("Ground");
    o.transform().SetPosition({10.0f, 5.0f, 0.0f});
    o.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    return o.transform();
  }
  static void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
  }
};

TEST_F(SplineExtensionTest, ProgressRunsPointToPointAlongTheCurvesInTheParentsSpace) {
  Spline spline;
  spline.InsertPointAt(0, {0.0f, 0.0f});
  spline.InsertPointAt(1, {2.0f, 0.0f});
  spline.InsertPointAt(2, {2.0f, 2.0f});
  spline.SetRightTangent(0, {1.0f, 0.0f});
  spline.SetLeftTangent(1, {-1.0f, 1.0f});
  Transform& parent = Parent();

  ExpectNear(SplineExtension::GetPoint(spline, parent, 0.0f), {10.0f, 5.0f});
  ExpectNear(SplineExtension::GetPoint(spline, parent, 0.5f), {14.0f, 5.0f});  // the middle point itself
  ExpectNear(SplineExtension::GetPoint(spline, parent, 1.0f), {14.0f, 9.0f});
  // Halfway along the first curve: (0, 0), (1, 0), (1, 1), (2, 0) weighted 1:3:3:1.
  ExpectNear(SplineExtension::GetPoint(spline, parent, 0.25f), {12.0f, 5.75f});
  // Just short of the middle point is next to it: no jump back at the joint.
  Vector2 before = SplineExtension::GetPoint(spline, parent, 0.4999f);
  EXPECT_LT(Vector2::Distance(before, {14.0f, 5.0f}), 0.01f);
  // Out of range: the ends.
  ExpectNear(SplineExtension::GetPoint(spline, parent, -0.5f), {10.0f, 5.0f});
  ExpectNear(SplineExtension::GetPoint(spline, parent, 1.5f), {14.0f, 9.0f});
}

TEST_F(SplineExtensionTest, OnePointIsEveryPointAndNoPointsIsFarAway) {
  Transform& parent = Parent();
  Spline one;
  one.InsertPointAt(0, {1.0f, 1.0f});
  for (float progress : {0.0f, 0.3f, 1.0f}) ExpectNear(SplineExtension::GetPoint(one, parent, progress), {12.0f, 7.0f});
  ExpectNear(SplineExtension::GetPoint(Spline{}, parent, 0.5f), SplineExtension::NO_POINT);
}

}  // namespace
}  // namespace ink
