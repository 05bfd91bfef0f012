#include <gtest/gtest.h>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/SurfaceEffector2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using EffectorTest = test::PhysicsScene;

TEST_F(EffectorTest, ASurfaceEffectorCarriesABoxAlongTheBelt) {
  GameObject& belt = Ground({0, 0}, {30, 1}, "Belt");
  auto& effector = belt.AddComponent<SurfaceEffector2D>();
  effector.SetSpeed(2.0f);
  effector.SetEnabled(false);  // as before play: the belt stands still
  GameObject& crate = Crate({0, 1.0f});
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  StepSeconds(2.0f);
  ASSERT_TRUE(rb.IsSleeping());
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
  effector.SetEnabled(true);  // wakes what rests on it
  StepSeconds(2.0f);
  EXPECT_NEAR(rb.velocity().x, 2.0f, 0.05f);
  EXPECT_GT(crate.transform().position().x, 2.0f);
  // Negative speed runs the other way; bodies off the mask are not carried.
  effector.SetSpeed(-2.0f);
  StepSeconds(2.0f);
  EXPECT_NEAR(rb.velocity().x, -2.0f, 0.05f);
  effector.SetColliderMask(~LayerMask::Layer(0));
  StepSeconds(2.0f);
  EXPECT_NEAR(rb.velocity().x, 0.0f, 0.05f) << "friction with the plain surface stops it";
}

TEST_F(EffectorTest, AnAreaEffectorPushesTheBodiesInsideItsTrigger) {
  GameObject& fan = scene().CreateGameObject("Fan");
  fan.transform().SetPosition({0, 2});
  fan.transform().SetRotation(90.0f);  // its right axis points up
  auto& area = fan.AddComponent<BoxCollider2D>();
  area.SetSize({4, 2});  // 4 up, 2 across once turned
  area.SetIsTrigger(true);
  auto& effector = fan.AddComponent<AreaEffector2D>();
  effector.SetForceMagnitude(20.0f);
  GameObject& inside = Crate({0, 1.5f}, "Inside");
  inside.GetComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  inside.GetComponent<Rigidbody2D>()->SetMass(1.0f);
  GameObject& beside = Crate({5, 1.5f}, "Beside");
  Step(2);
  // 20 N up on 1 kg against 9.81 down.
  EXPECT_GT(inside.GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
  EXPECT_LT(beside.GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
  StepSeconds(1.0f);
  EXPECT_GT(inside.transform().position().y, 3.0f) << "blown up the stream";
  effector.SetColliderMask(~LayerMask::Layer(0));
  float vy = inside.GetComponent<Rigidbody2D>()->velocity().y;
  Step(6);
  EXPECT_LT(inside.GetComponent<Rigidbody2D>()->velocity().y, vy) << "off the mask: only gravity";
}

}  // namespace
}  // namespace ink
