/*
 * Checks a Skeleton without any animation: where its bones end up in the world and which
 * attachments it offers for drawing. Changes to bones need UpdateWorldTransform before their world
 * placement is read, while changes to skin, attachment or colour show in the next list that Draw
 * collects. The list is in slot order and leaves out slots with nothing to show, so both its
 * length and its positions are tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/anim/TestSkeleton.h"

namespace ink {
namespace {

// Collects into a new list on each call, so items from an earlier look cannot linger.
std::vector<Skeleton::DrawItem> Draw(const Skeleton& s) {
  std::vector<Skeleton::DrawItem> items;
  s.CollectDrawItems(items);
  return items;
}

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(SkeletonTest, BonesChainTheirPlacementAndSlotsDrawInOrder) {
  Skeleton s(test::TestSkeletonData());
  // The arm stands at (1, 0) pointing up, so the hand at its tip is at (1, 2).
  ExpectNear(s.FindBone("hand")->world.Apply({0, 0}), {1, 2});
  // Turning the root by 90 degrees takes the hand from (1, 2) to (-2, 1), and the outer transform
  // then adds 10 to x, giving (8, 1).
  s.FindBone("root")->rotation = 90;
  s.UpdateWorldTransform(Affine2D::TRS({10, 0}, 0, {1, 1}));
  ExpectNear(s.FindBone("hand")->world.Apply({0, 0}), {8, 1});

  auto items = Draw(s);
  ASSERT_EQ(items.size(), 2u) << "the hat slot has nothing to show in the default look";
  EXPECT_EQ(items[0].attachment->name, "body");
  EXPECT_EQ(items[1].attachment->name, "arm");
  EXPECT_EQ(items[1].color, Color(1, 0, 0, 1));
  // The line's far end, in the world, is the hand.
  ExpectNear(items[1].world.Apply(items[1].attachment->points[1]), {8, 1});
  EXPECT_EQ(items[1].attachment->stroke, Color::black()) << "lines are ink black unless set";
}

TEST(SkeletonTest, ASkinChangesAttachmentsAndColoursAndFallsBackToTheDefaultLook) {
  Skeleton s(test::TestSkeletonData());
  ASSERT_TRUE(s.SetSkin("wizard"));
  auto items = Draw(s);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].attachment->type, AttachmentType::Ellipse);
  EXPECT_EQ(items[1].attachment->type, AttachmentType::Line) << "the arm comes from the default look";
  // The skin recolours the slot from red to green even though the line itself comes from the
  // default look.
  EXPECT_EQ(items[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(items[2].attachment->name, "hat");
  // The hat sits on the hand, whose frame is turned with the arm.
  ExpectNear(items[2].world.Apply({0, 0.8f}), {0.2f, 2});

  LogCapture log;
  EXPECT_FALSE(s.SetSkin("pirate"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "pirate"));
  EXPECT_EQ(s.skin()->name(), "wizard") << "an unknown skin changes nothing";

  ASSERT_TRUE(s.SetSkin(""));
  items = Draw(s);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].attachment->type, AttachmentType::Circle);
  EXPECT_EQ(items[1].color, Color(1, 0, 0, 1));
}

TEST(SkeletonTest, AttachmentsCanBeSwitchedAndHiddenAndTransparentSlotsAreSkipped) {
  Skeleton s(test::TestSkeletonData());
  ASSERT_TRUE(s.SetAttachment("arm", "fist"));
  EXPECT_EQ(Draw(s)[1].attachment->name, "fist");
  s.SetAttachment("arm", "");
  EXPECT_EQ(Draw(s).size(), 1u);
  // Brings the hidden arm back, so that the colour checks below have two items again.
  s.SetToSetupPose();
  // The skeleton's colour multiplies that of the slot: the arm's alpha of 1 becomes 0.5.
  s.SetColor(Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(Draw(s)[1].color.a, 0.5f);
  // A slot with zero alpha is dropped from the list rather than drawn invisibly, which leaves the
  // arm alone.
  s.FindSlot("body")->color.a = 0;
  EXPECT_EQ(Draw(s).size(), 1u);

  LogCapture log;
  // The attachment name is a real one, so the refusal is due to the unknown slot.
  EXPECT_FALSE(s.SetAttachment("tail", "arm"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "tail"));
}

}  // namespace
}  // namespace ink
