#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using Events = std::vector<std::string>;

class ContactTest : public test::PhysicsScene {
 protected:
  void TearDown() override {
    Physics2D::IgnoreLayerCollision(8, 9, false);
    PhysicsScene::TearDown();
  }
  // A static trigger box named "Zone".
  GameObject& Zone(Vector2 at, Vector2 size) {
    GameObject& zone = Ground(at, size, "Zone");
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    return zone;
  }
};

TEST_F(ContactTest, TriggerEnterAndExitFireOnceEachOnBothSides) {
  GameObject& zone = Zone({0, 2}, {4, 1});
  auto& zoneLog = zone.AddComponent<test::ContactLog>();
  GameObject& crate = Crate({0, 5});
  // Two colliders on the falling body: still one pair per collider pair, and the body hears both.
  crate.AddComponent<CircleCollider2D>().SetRadius(0.4f);
  auto& crateLog = crate.AddComponent<test::ContactLog>();
  StepSeconds(2.0f);
  EXPECT_LT(crate.transform().position().y, -5.0f) << "a trigger stops nothing";
  EXPECT_EQ(zoneLog.events, (Events{"trigger-enter Crate", "trigger-enter Crate", "trigger-exit Crate",
                                    "trigger-exit Crate"}));
  EXPECT_EQ(crateLog.events, (Events{"trigger-enter Zone", "trigger-enter Zone", "trigger-exit Zone",
                                     "trigger-exit Zone"}));
}

TEST_F(ContactTest, TriggersSeeKinematicBodies) {
  // Box2D makes no contacts between a kinematic body and a static one; triggers still fire.
  GameObject& zone = Zone({3, 0}, {1, 1});
  auto& log = zone.AddComponent<test::ContactLog>();
  GameObject& platform = Crate({0, 0}, "Platform");
  auto& rb = *platform.GetComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  rb.SetVelocity({3, 0});
  StepSeconds(2.0f);
  EXPECT_EQ(log.events, (Events{"trigger-enter Platform", "trigger-exit Platform"}));
  // A kinematic trigger meets a static solid the same way.
  GameObject& sensor = Crate({0, 3}, "Sensor");
  sensor.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  sensor.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& sensorLog = sensor.AddComponent<test::ContactLog>();
  Ground({0, 3}, {1, 1}, "Post");
  Step(3);
  EXPECT_EQ(sensorLog.events, Events{"trigger-enter Post"});
}

TEST_F(ContactTest, ACollisionCarriesTheImpactVelocityAndContacts) {
  Ground();
  GameObject& ball = Ball({0, 5.75f});  // its bottom 5 above the ground's top
  auto& ballLog = ball.AddComponent<test::ContactLog>();
  auto& groundLog = scene().Find("Ground")->AddComponent<test::ContactLog>();
  StepSeconds(2.0f);
  ASSERT_EQ(ballLog.events, Events{"enter Ground"});
  ASSERT_EQ(groundLog.events, Events{"enter Ball"});
  // Free fall from 5: the impact speed before the step resolved it, about sqrt(2 g h).
  float expected = std::sqrt(2.0f * 9.81f * 5.0f);
  EXPECT_NEAR(groundLog.relativeVelocities[0].y, -expected, 0.3f) << "the ball comes down at the ground";
  EXPECT_NEAR(ballLog.relativeVelocities[0].y, expected, 0.3f) << "the ground comes up at the ball";
  EXPECT_NEAR(ballLog.normals[0].y, 1.0f, 1e-4f) << "normals point at the receiver";
  EXPECT_NEAR(groundLog.normals[0].y, -1.0f, 1e-4f);
}

TEST_F(ContactTest, TheLayerMatrixFiltersContacts) {
  GameObject& ground = Ground();
  ground.SetLayer(8);
  GameObject& ghost = Crate({-3, 3}, "Ghost");
  ghost.SetLayer(9);
  auto& ghostLog = ghost.AddComponent<test::ContactLog>();
  GameObject& crate = Crate({3, 3});
  Physics2D::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  StepSeconds(2.0f);
  EXPECT_LT(ghost.transform().position().y, -5.0f) << "layer 9 falls through layer 8";
  EXPECT_TRUE(ghostLog.events.empty());
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  // Changing an object's layer takes effect at the next step.
  crate.SetLayer(9);
  StepSeconds(1.0f);
  EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(ContactTest, ALayerSetOnAChildOrWhileAwayCountsAtTheNextStep) {
  Ground().SetLayer(8);
  Physics2D::IgnoreLayerCollision(8, 9);
  // A raft whose only collider is on a child; a crate; a ball whose collider is taken off.
  GameObject& raft = scene().CreateGameObject("Raft");
  raft.transform().SetPosition({-3, 1});
  raft.AddComponent<Rigidbody2D>();
  GameObject& hull = scene().CreateGameObject("Hull", &raft.transform());
  hull.AddComponent<BoxCollider2D>();
  GameObject& crate = Crate({3, 1});
  GameObject& ball = Ball({0, 5});
  StepSeconds(1.0f);
  ASSERT_NEAR(raft.transform().position().y, 1.0f, 0.02f);
  ASSERT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  scene().Destroy(*ball.GetComponent<CircleCollider2D>());
  crate.SetActive(false);
  Step();
  hull.SetLayer(9);
  crate.SetLayer(9);
  ball.SetLayer(9);  // its collider is gone: nothing hears it
  crate.SetActive(true);
  StepSeconds(1.0f);
  EXPECT_LT(raft.transform().position().y, 0.0f) << "the hull's new layer falls through";
  EXPECT_LT(crate.transform().position().y, 0.0f) << "a layer set while inactive counts on return";
}

TEST_F(ContactTest, HandlersMayDestroyAndDeactivateInsideTheirOwnCallbacks) {
  Ground();
  GameObject& doomed = Crate({-3, 2}, "Doomed");
  doomed.AddComponent<test::ContactLog>().onEnter = [this](test::ContactLog& self, Collider2D&) {
    scene().Destroy(self.gameObject());
  };
  GameObject& hidden = Crate({0, 2}, "Hidden");
  hidden.AddComponent<test::ContactLog>().onEnter = [](test::ContactLog& self, Collider2D&) {
    self.gameObject().SetActive(false);
  };
  GameObject& spawner = Crate({3, 2}, "Spawner");
  int spawned = 0;
  spawner.AddComponent<test::ContactLog>().onEnter = [&](test::ContactLog& self, Collider2D&) {
    // Creates a body that touches this one at once, and removes its own body component.
    if (spawned++ == 0) Crate(self.transform().position().xy() + Vector2{0, 1.0f}, "Spawned");
    if (auto* rb = self.GetComponent<Rigidbody2D>()) scene().Destroy(*rb);
  };
  auto& groundLog = scene().Find("Ground")->AddComponent<test::ContactLog>();
  StepSeconds(2.0f);
  EXPECT_EQ(scene().Find("Doomed"), nullptr);
  EXPECT_FALSE(hidden.activeSelf());
  // The hidden crate left the ground (reported); the destroyed one is gone without an exit.
  EXPECT_EQ(std::count(groundLog.events.begin(), groundLog.events.end(), "exit Hidden"), 1);
  EXPECT_EQ(std::count(groundLog.events.begin(), groundLog.events.end(), "exit Doomed"), 0);
  // The spawner's collider, its body gone, stays behind as a static box the new crate rests on.
  GameObject* fresh = scene().Find("Spawned");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(spawner.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  EXPECT_NEAR(fresh->transform().position().y, spawner.transform().position().y + 1.0f, 0.05f);
  hidden.SetActive(true);
  StepSeconds(0.5f);
  EXPECT_NEAR(hidden.transform().position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace ink
