#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using JointTest = test::PhysicsScene;

TEST_F(JointTest, AMotorHingeTurnsItsBodyAtTheMotorSpeed) {
  GameObject& wheel = Crate({0, 0}, "Wheel");
  auto& hinge = wheel.AddComponent<HingeJoint2D>();  // pinned to the world at its centre
  hinge.SetMotorSpeed(-90.0f);
  hinge.SetUseMotor(true);
  StepSeconds(1.0f);
  auto& rb = *wheel.GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb.angularVelocity(), -90.0f, 1.0f);
  EXPECT_NEAR(wheel.transform().rotation(), -90.0f, 6.0f);
  EXPECT_NEAR(wheel.transform().position().y, 0.0f, 1e-3f) << "the pin holds against gravity";
  // Switched off, the wheel only coasts (a square pinned at its centre is balanced).
  hinge.SetUseMotor(false);
  hinge.SetLimits(-100.0f, -95.0f);
  hinge.SetUseLimits(true);
  StepSeconds(1.0f);
  EXPECT_GE(wheel.transform().rotation(), -100.5f);
  EXPECT_LE(wheel.transform().rotation(), -94.5f);
}

TEST_F(JointTest, AHingeWithoutMotorSwingsLikeAPendulum) {
  GameObject& bob = Ball({2, 0}, 0.2f, "Bob");
  auto& hinge = bob.AddComponent<HingeJoint2D>();
  hinge.SetAnchor({-2, 0});  // the pin is 2 to the left, in the world
  float lowest = 0.0f;
  float farthestLeft = 2.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    Vector2 p = bob.transform().position().xy();
    ASSERT_NEAR(p.magnitude(), 2.0f, 0.02f) << "stays on its arc";
    lowest = std::min(lowest, p.y);
    farthestLeft = std::min(farthestLeft, p.x);
  }
  EXPECT_NEAR(lowest, -2.0f, 0.05f);
  EXPECT_LT(farthestLeft, -1.5f) << "it swings through to the other side";
}

// A bob pinned to the world swings down onto a ledge under its arc and stops there: ground without
// a body of its own still stands in a pinned body's way.
TEST_F(JointTest, ABodyPinnedToTheWorldStrikesGroundInItsWay) {
  Ground({0.5f, -2.5f}, {1.0f, 1.0f}, "Ledge");  // its top at -2, under the bob's lowest point
  GameObject& bob = Ball({2, 0}, 0.2f, "Bob");
  bob.AddComponent<HingeJoint2D>().SetAnchor({-2, 0});
  float farthestLeft = 2.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    farthestLeft = std::min(farthestLeft, bob.transform().position().x);
  }
  EXPECT_GT(farthestLeft, 0.8f) << "it stops against the ledge instead of swinging through it";
  EXPECT_GT(bob.transform().position().y, -1.9f);
}

TEST_F(JointTest, AJointAddedAtRunTimePullsItsAnchorsTogetherAndGoesWithItsBody) {
  // The way a web tip catches the line: anchor on the line, connected to the tip's origin.
  GameObject& line = Crate({0, 0}, "Line");
  line.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  GameObject& tip = Ball({0, 3}, 0.1f, "Tip");
  auto& tipBody = *tip.GetComponent<Rigidbody2D>();
  tipBody.SetBodyType(RigidbodyType2D::Kinematic);
  auto& joint = line.AddComponent<HingeJoint2D>();
  joint.SetAutoConfigureConnectedAnchor(false);
  joint.SetAnchor({0.5f, 0.5f});
  joint.SetConnectedBody(&tipBody);
  joint.SetConnectedAnchor({0, 0});
  StepSeconds(1.0f);
  Vector2 pin = line.transform().TransformPoint({0.5f, 0.5f}).xy();
  EXPECT_NEAR(Vector2::Distance(pin, {0, 3}), 0.0f, 0.02f) << "the line hangs from the tip";
  tipBody.SetVelocity({0, 1});
  StepSeconds(0.5f);
  EXPECT_NEAR(line.transform().TransformPoint({0.5f, 0.5f}).y, 3.5f, 0.05f) << "and is dragged along";

  scene().Destroy(tip);
  Step();  // destruction at the end of the frame
  EXPECT_EQ(joint.connectedBody(), nullptr);
  line.GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
  float before = line.transform().position().y;
  StepSeconds(0.5f);
  EXPECT_LT(line.transform().position().y, before - 0.5f) << "free of the joint, it falls";
  joint.SetEnableCollision(true);  // a rebuild finds no partner and stays out of the way
  StepSeconds(0.2f);
}

}  // namespace
}  // namespace ink
