#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"
#include "tests/engine/anim/TestSkeleton.h"
#include "tests/support/DrawListMatch.h"

namespace ink {
namespace {

// One drawer kept from frame to frame against a fresh one each frame, on the test skeleton in the
// wizard skin (a disc, an ellipse outline, an arm and a hat) at 50 pixels per unit.
class SkeletonDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(skeleton.SetSkin("wizard"));
    skeleton.UpdateWorldTransform();
  }
  const DrawList& Kept(const Affine2D& m, Color tint = Color::white()) {
    kept.Clear();
    Tessellator t(kept);
    drawer.Draw(skeleton, m, tint, t);
    return kept;
  }
  DrawList Fresh(const Affine2D& m, Color tint = Color::white()) {
    DrawList list;
    Tessellator t(list);
    SkeletonDrawer().Draw(skeleton, m, tint, t);
    return list;
  }

  Skeleton skeleton{test::TestSkeletonData()};
  SkeletonDrawer drawer;
  DrawList kept;
  const Affine2D at{50, 0, 0, -50, 270, 480};
};

TEST_F(SkeletonDrawerTest, KeptSlotsDrawWhatAFreshDrawerWouldPoseAfterPose) {
  ASSERT_GT(Fresh(at).indices().size(), 0u);
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at)));
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at))) << "the same pose again, the very same floats";

  // Bones that only turn and move: the kept triangles are moved, up to rounding.
  skeleton.FindBone("arm")->rotation += 35.0f;
  skeleton.FindBone("root")->x += 0.7f;
  skeleton.UpdateWorldTransform();
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at), 2e-3f)) << "turned and moved";
  const Affine2D elsewhere = Affine2D::TRS({100, 50}, 20.0f, {1, 1}) * at;
  EXPECT_TRUE(test::SameTriangles(Kept(elsewhere), Fresh(elsewhere), 2e-3f)) << "the object turned";

  // A bone squashed, the skeleton scaled or mirrored, a colour or an attachment changed: made
  // again (the slots that only moved stay moved copies, hence the tolerance).
  skeleton.FindBone("hand")->scaleY = 0.5f;
  skeleton.UpdateWorldTransform();
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at), 2e-3f)) << "squashed hat";
  const Affine2D larger = Affine2D{3, 0, 0, 3, 0, 0} * at;
  EXPECT_TRUE(test::SameTriangles(Kept(larger), Fresh(larger), 2e-3f)) << "three times the size, one-pixel feather";
  const Affine2D mirrored = at * Affine2D{-1, 0, 0, 1, 0, 0};
  EXPECT_TRUE(test::SameTriangles(Kept(mirrored), Fresh(mirrored), 2e-3f)) << "mirrored";
  const Color tint(1.0f, 0.5f, 0.5f, 0.8f);
  EXPECT_TRUE(test::SameTriangles(Kept(at, tint), Fresh(at, tint), 2e-3f)) << "tinted";
  skeleton.FindSlot("arm")->color = Color(0.1f, 0.9f, 0.1f);
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at), 2e-3f)) << "a slot recoloured";
  ASSERT_TRUE(skeleton.SetAttachment("arm", "fist"));
  EXPECT_TRUE(test::SameTriangles(Kept(at), Fresh(at), 2e-3f)) << "another attachment shown";
}

}  // namespace
}  // namespace ink
