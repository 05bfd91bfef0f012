/*
 * Checks that a hinge object runs its motors only during play, and only when told to use them, and
 * that its pivot marker shows the pin and the turning direction. Hinge builds a plank with two
 * joints and hands both to the object. The tests then step once, gather, start play and end it,
 * reading the motors at each stage.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/level_objects/HingeJointObject.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class HingeJointObjectTest : public test::LevelObjectScene {
 protected:
  // A plank pinned off its middle with a second hinged flap on a child, both motors on as set in
  // the editor, and a pivot marker with its arrow.
  HingeJointObject& Hinge(bool useMotor, float motorSpeed) {
    GameObject& plank = scene().CreateGameObject("Plank");
    plank.AddComponent<Rigidbody2D>();
    plank.AddComponent<BoxCollider2D>().SetSize({3, 0.3f});
    auto& joint = plank.AddComponent<HingeJoint2D>();
    // The anchor lies off the centre on both axes, so a marker left at the origin cannot pass for
    // one placed on the pin.
    joint.SetAnchor({0.5f, 0.1f});
    joint.SetMotorSpeed(motorSpeed);
    joint.SetUseMotor(true);
    GameObject& flap = scene().CreateGameObject("Flap", &plank.transform());
    flap.transform().SetLocalPosition({1.5f, 0, 0});
    flap.AddComponent<Rigidbody2D>();
    flap.AddComponent<BoxCollider2D>().SetSize({1, 0.2f});
    auto& flapJoint = flap.AddComponent<HingeJoint2D>();
    flapJoint.SetConnectedBody(plank.GetComponent<Rigidbody2D>());
    flapJoint.SetUseMotor(true);
    GameObject& pivot = scene().CreateGameObject("Pivot", &plank.transform());
    scene().CreateGameObject("Arrow", &pivot.transform());
    auto& object = plank.AddComponent<HingeJointObject>();
    // The order matters: the marker takes its place from the first joint, the plank's. These
    // fields are filled before the first step, after which the tests expect the object to have
    // acted on them.
    object.hingeJoint2Ds = {&joint, &flapJoint};
    object.isUseMotor = useMotor;
    object.pivotTrans = &pivot.transform();
    return object;
  }
  static bool AnyMotor(const HingeJointObject& o) {
    for (const auto& j : o.hingeJoint2Ds) {
      if (j->useMotor()) return true;
    }
    return false;
  }
  // The arrow is reached as the pivot's first child, so Hinge must add no other child before it.
  static GameObject& Arrow(const HingeJointObject& o) { return o.pivotTrans->GetChild(0)->gameObject(); }
};

TEST_F(HingeJointObjectTest, WithoutMotorTheMotorsStayOffAllLevelAndTheArrowIsHidden) {
  HingeJointObject& hinge = Hinge(false, 60);
  Step(1);
  Gather();
  // Both joints were built with their motors on, so finding them off shows that the object
  // switched them off.
  EXPECT_FALSE(AnyMotor(hinge));
  EXPECT_FALSE(Arrow(hinge).activeSelf());
  EXPECT_EQ(hinge.pivotTrans->localPosition(), (Vector3{0.5f, 0.1f, 0})) << "on the first joint's pin";
  StartPlay();
  EXPECT_FALSE(AnyMotor(hinge));
  EndPlay();
  EXPECT_FALSE(AnyMotor(hinge));
}

TEST_F(HingeJointObjectTest, WithMotorItTurnsOnlyDuringPlayAndTheArrowShowsTheWay) {
  HingeJointObject& hinge = Hinge(true, -90);
  auto& rb = *hinge.GetComponent<Rigidbody2D>();
  Step(1);
  Gather();
  EXPECT_FALSE(AnyMotor(hinge)) << "off until play";
  EXPECT_TRUE(Arrow(hinge).activeSelf());
  // A speed of -90 flips the x scale to -1, which mirrors the arrow; its size stays the same.
  EXPECT_EQ(hinge.pivotTrans->localScale(), (Vector3{-1, 1, 1})) << "mirrored for a clockwise motor";
  StartPlay();
  // Each joint is checked by itself, since AnyMotor would be content with one of the two.
  for (const auto& j : hinge.hingeJoint2Ds) EXPECT_TRUE(j->useMotor());
  StepSeconds(0.5f);
  // Half a second is enough for the plank to reach the motor's speed, within 5 either way and with
  // the same sign.
  EXPECT_NEAR(rb.angularVelocity(), -90.0f, 5.0f);
  EndPlay();
  EXPECT_FALSE(AnyMotor(hinge));
}

TEST_F(HingeJointObjectTest, TheArrowPointsCounterClockwiseForAZeroOrPositiveSpeed) {
  // Zero is the boundary: it has no direction of its own and is shown like a positive speed.
  for (float speed : {0.0f, 45.0f}) {
    HingeJointObject& hinge = Hinge(true, speed);
    Step(1);
    EXPECT_EQ(hinge.pivotTrans->localScale(), (Vector3{1, 1, 1})) << speed;
  }
}

TEST_F(HingeJointObjectTest, APivotWithoutJointsIsReportedAndLeftAlone) {
  LogCapture log;
  GameObject& o = scene().CreateGameObject("Broken");
  GameObject& pivot = scene().CreateGameObject("Pivot", &o.transform());
  pivot.transform().SetLocalPosition({2, 2, 0});
  auto& hinge = o.AddComponent<HingeJointObject>();
  hinge.pivotTrans = &pivot.transform();
  hinge.isUseMotor = true;
  Step(1);
  // Starting play with an empty joint list must be harmless as well, and the marker must keep the
  // place it was given.
  hinge.StartGame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no first joint"));
  EXPECT_EQ(pivot.transform().localPosition(), (Vector3{2, 2, 0}));
}

}  // namespace
}  // namespace ink
