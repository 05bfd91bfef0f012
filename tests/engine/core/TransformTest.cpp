/*
 * Places transforms under parents and checks that world and local values agree after moves, turns,
 * scaling and reparenting. A child's local position is scaled, turned counter-clockwise in degrees
 * and then moved by its parent; setting a world position runs this backwards to find the local
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

using TransformTest = test::HeadlessScene;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildPlacementComposesWithItsParent) {
  Transform& parent = scene().CreateGameObject("p").transform();
  Transform& child = scene().CreateGameObject("c", &parent).transform();
  parent.SetPosition({2, 1, 0});
  parent.SetRotation(90);
  parent.SetLocalScale({2, 2, 1});
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalRotation(30);

  ExpectNear(child.position(), {2, 3, 0});  // (1,0) scaled by 2, turned 90 degrees, moved
  EXPECT_NEAR(child.rotation(), 120.0f, 1e-4f);
  ExpectNear(child.lossyScale(), {2, 2, 1});
  // At 120 degrees the cosine is -0.5 and the sine 0.866; up is this axis turned a further 90
  // degrees.
  ExpectNear(child.right(), {-0.5f, 0.8660254f, 0});
  ExpectNear(child.up(), {-0.8660254f, -0.5f, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
  ExpectNear(child.TransformPoint({0, 0, 0}), child.position());

  child.SetPosition({0, 0, 0});
  // From the parent at (2, 1) the origin lies at (-2, -1); turned back by 90 degrees that is (-1,
  // 2), and halved (-0.5, 1).
  ExpectNear(child.localPosition(), {-0.5f, 1.0f, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
  Transform& a = scene().CreateGameObject("a").transform();
  Transform& b = scene().CreateGameObject("b").transform();
  Transform& c = scene().CreateGameObject("c").transform();
  a.SetPosition({5, 0, 0});
  a.SetRotation(45);
  c.SetPosition({1, 1, 0});

  c.SetParent(&a);  // keeps its world placement
  ExpectNear(c.position(), {1, 1, 0});
  EXPECT_NEAR(c.rotation(), 0.0f, 1e-4f);
  EXPECT_EQ(a.childCount(), 1);

  b.SetLocalPosition({3, 0, 0});
  b.SetParent(&a, false);  // keeps its local values
  ExpectNear(b.localPosition(), {3, 0, 0});
  // Under a parent at (5, 0) turned by 45 degrees, local (3, 0) lands near (7.12, 2.12).
  EXPECT_NE(b.position(), (Vector3{3, 0, 0}));

  c.SetParent(nullptr);
  ExpectNear(c.position(), {1, 1, 0});
  // The child still counted is b; c has left.
  EXPECT_EQ(a.childCount(), 1);
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr) << "a parent cannot move under its own child";
}

TEST_F(TransformTest, NegativeScaleMirrorsPointsButNotTheRightAxis) {
  Transform& hive = scene().CreateGameObject("hive").transform();
  hive.SetLocalScale({-1, 1, 1});
  ExpectNear(hive.TransformPoint({1, 0, 0}), {-1, 0, 0});
  // The axis follows rotation alone, so a mirrored direction has to come from transformed points.
  ExpectNear(hive.right(), {1, 0, 0});
}

TEST_F(TransformTest, VersionGrowsWhenAnAncestorMoves) {
  Transform& parent = scene().CreateGameObject("p").transform();
  Transform& child = scene().CreateGameObject("c", &parent).transform();
  // The child itself is not touched below, so its version can grow only through its parent.
  unsigned before = child.version();
  parent.Translate({1, 0, 0});
  EXPECT_GT(child.version(), before);
}

}  // namespace
}  // namespace ink
