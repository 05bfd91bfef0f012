#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ink {
namespace {

using BodyTest = test::PhysicsScene;

TEST_F(BodyTest, FallsAndComesToRestOnStaticGround) {
  Ground();
  GameObject& crate = Crate({0, 5});
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  StepSeconds(0.5f);
  EXPECT_LT(crate.transform().position().y, 4.0f) << "the transform follows the falling body";
  EXPECT_LT(rb.velocity().y, -3.0f);
  StepSeconds(3.0f);
  // Ground top at 0.5, crate half height 0.5 (Box2D keeps a skin of about a centimetre).
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(rb.position().y, 1.0f, 0.02f);
  EXPECT_NEAR(rb.velocity().magnitude(), 0.0f, 1e-3f);
  EXPECT_TRUE(rb.IsSleeping());
}

TEST_F(BodyTest, SleepingBodiesWakeWhenWhatHoldsThemGoes) {
  // Three crates asleep on three supports; each support then leaves in its own way.
  GameObject& shelf = Ground({-4, 0}, {2, 1}, "Shelf");  // static collider, deactivated
  GameObject& plank = Ground({0, 0}, {2, 1}, "Plank");   // static collider, moved away
  GameObject& lift = Crate({4, 0}, "Lift");              // kinematic body, teleported away
  lift.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  lift.GetComponent<BoxCollider2D>()->SetSize({2, 1});
  std::vector<GameObject*> crates{&Crate({-4, 1.0f}), &Crate({0, 1.0f}), &Crate({4, 1.0f})};
  StepSeconds(2.0f);
  for (GameObject* c : crates) ASSERT_TRUE(c->GetComponent<Rigidbody2D>()->IsSleeping());
  shelf.SetActive(false);
  plank.transform().SetPosition({0, -20});
  lift.transform().SetPosition({4, -20});
  StepSeconds(0.5f);
  for (GameObject* c : crates) {
    EXPECT_LT(c->transform().position().y, 0.0f) << "left hanging at x " << c->transform().position().x;
  }
}

TEST_F(BodyTest, SettingTheTransformTeleportsAndKeepsVelocity) {
  GameObject& ball = Ball({0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.SetGravityScale(0.0f);
  rb.SetVelocity({2, 0});
  Step(6);
  ball.transform().SetPosition({10, 10});
  Step(3);  // 0.05 s, two or three steps
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-4f);
  EXPECT_GT(ball.transform().position().x, 10.0f);
  EXPECT_LT(ball.transform().position().x, 10.2f);
  EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
}

TEST_F(BodyTest, ADeactivatedBodyLeavesTheSimulationAndReturnsAsItWas) {
  Ground();
  GameObject& crate = Crate({0, 5});
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  StepSeconds(0.3f);
  Vector2 velocity = rb.velocity();
  float y = crate.transform().position().y;
  crate.SetActive(false);
  StepSeconds(1.0f);
  EXPECT_EQ(crate.transform().position().y, y);
  EXPECT_FALSE(Physics2D::Raycast({0, 10}, Vector2::down(), 20.0f).collider->gameObject().name() == "Crate");
  crate.SetActive(true);
  EXPECT_NEAR(rb.velocity().y, velocity.y, 1e-4f);
  EXPECT_EQ(Physics2D::Raycast({0, 10}, Vector2::down(), 20.0f).collider->gameObject().name(), "Crate");
  StepSeconds(3.0f);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
}

TEST_F(BodyTest, MassComesFromSolidCollidersUntilSet) {
  GameObject& o = Crate({0, 0});
  auto& rb = *o.GetComponent<Rigidbody2D>();
  o.GetComponent<BoxCollider2D>()->SetSize({2, 3});
  o.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  EXPECT_NEAR(rb.mass(), 6.0f, 1e-4f) << "area at density 1; the trigger weighs nothing";
  rb.SetMass(15.0f);
  EXPECT_NEAR(rb.mass(), 15.0f, 1e-4f);
  o.GetComponent<BoxCollider2D>()->SetSize({1, 1});
  EXPECT_NEAR(rb.mass(), 15.0f, 1e-4f) << "a set mass survives a reshaped collider";
  // A heavier body pushes a lighter one aside: compare impulses' effect.
  rb.SetGravityScale(0.0f);
  rb.AddForce({15, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  rb.SetMass(0.0f);
  EXPECT_NEAR(rb.mass(), 1.0f, 1e-4f);
}

TEST_F(BodyTest, BodyTypeSwitchesAtAnyTime) {
  Ground();
  GameObject& crate = Crate({0, 1.0f});
  auto& log = crate.AddComponent<test::ContactLog>();
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  crate.transform().SetPosition({0, 5});
  StepSeconds(0.5f);
  EXPECT_EQ(crate.transform().position().y, 5.0f) << "kinematic bodies ignore gravity";
  rb.SetBodyType(RigidbodyType2D::Dynamic);
  StepSeconds(2.0f);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(log.events, std::vector<std::string>{"enter Ground"});
  // A ball resting on the crate still touches it while the crate turns kinematic and back:
  // not a new touch. (The crate itself leaves the static ground meanwhile: kinematic bodies
  // do not collide with static ones.)
  GameObject& ball = Ball({0, 1.75f});
  auto& ballLog = ball.AddComponent<test::ContactLog>();
  StepSeconds(1.0f);
  ASSERT_EQ(ballLog.events, std::vector<std::string>{"enter Crate"});
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  Step(3);
  rb.SetBodyType(RigidbodyType2D::Dynamic);
  Step(3);
  EXPECT_EQ(ballLog.events, std::vector<std::string>{"enter Crate"});
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter Ground", "enter Ball", "exit Ground", "enter Ground"}));
}

TEST_F(BodyTest, MovePositionSweepsAKinematicBodyThereInOneStep) {
  GameObject& paddle = Crate({0, 0}, "Paddle");
  auto& rb = *paddle.GetComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& ball = Ball({2, 0});
  ball.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  rb.MovePosition({1.5f, 0});
  Step(2);  // one physics step
  EXPECT_NEAR(rb.position().x, 1.5f, 1e-3f);
  EXPECT_EQ(rb.velocity(), Vector2::zero());
  EXPECT_GT(ball.GetComponent<Rigidbody2D>()->velocity().x, 1.0f) << "the sweep pushed the ball";
}

TEST_F(BodyTest, AMoveWaitsForItsBodyAndGoesWithIt) {
  auto kinematic = [this](Vector2 at, const char* name) -> Rigidbody2D& {
    auto& rb = *Crate(at, name).GetComponent<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    return rb;
  };
  // Asked for before the object was ever active, so before there was a body: made once there is.
  GameObject& late = scene().CreateGameObject("Late");
  late.SetActive(false);
  auto& lateRb = late.AddComponent<Rigidbody2D>();
  lateRb.SetBodyType(RigidbodyType2D::Kinematic);
  late.AddComponent<BoxCollider2D>();
  lateRb.MovePosition({1.5f, 0});
  late.SetActive(true);
  // Asked for and then taken out of play: dropped.
  Rigidbody2D& paused = kinematic({0, 3}, "Paused");
  paused.MovePosition({1.5f, 3});
  paused.gameObject().SetActive(false);
  // Asked for on a body destroyed before the step: forgotten with it.
  Rigidbody2D& doomed = kinematic({0, 6}, "Doomed");
  doomed.MovePosition({1.5f, 6});
  scene().Destroy(doomed.gameObject());
  Step();  // the first frame has no physics step; the doomed crate goes at its end
  ASSERT_EQ(lateRb.position().x, 0.0f);
  Step();
  EXPECT_NEAR(lateRb.position().x, 1.5f, 1e-3f);
  paused.gameObject().SetActive(true);
  Step(2);
  EXPECT_NEAR(paused.position().x, 0.0f, 1e-3f);
}

TEST_F(BodyTest, CollidersOnChildrenMakeOneCompoundBody) {
  Ground();
  GameObject& figure = scene().CreateGameObject("Figure");
  figure.transform().SetPosition({0, 4});
  figure.AddComponent<Rigidbody2D>();
  auto& log = figure.AddComponent<test::ContactLog>();
  GameObject& foot = scene().CreateGameObject("Foot", &figure.transform());
  foot.transform().SetLocalPosition({0, -1});
  foot.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
  GameObject& head = scene().CreateGameObject("Head", &figure.transform());
  head.transform().SetLocalPosition({0, 1});
  head.AddComponent<CircleCollider2D>();
  EXPECT_EQ(head.GetComponent<Collider2D>()->attachedRigidbody(), figure.GetComponent<Rigidbody2D>());
  StepSeconds(2.5f);
  // The foot (0.25 below its centre) stands on the ground top at 0.5; the head came along.
  EXPECT_NEAR(foot.transform().position().y, 0.75f, 0.05f);
  EXPECT_NEAR(head.transform().position().y - foot.transform().position().y, 2.0f, 0.05f);
  EXPECT_EQ(log.events, std::vector<std::string>{"enter Ground"}) << "the body's object hears its child's contact";
}

// The body writes its place to its object every step; a change made to the object or to a child
// collider's object between steps must still reach the fixtures.
TEST_F(BodyTest, CollidersFollowChangesToTheirObjectsWhileTheBodyFalls) {
  GameObject& crate = Crate({0, 50});
  GameObject& arm = scene().CreateGameObject("Arm", &crate.transform());
  arm.transform().SetLocalPosition({3, 0});
  auto& hand = arm.AddComponent<CircleCollider2D>();
  auto& box = *crate.GetComponent<BoxCollider2D>();
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  StepSeconds(0.5f);
  auto inside = [](Collider2D& c, Vector2 p) { return c.ClosestPoint(p) == p; };
  ASSERT_FALSE(inside(box, rb.position() + Vector2{0.8f, 0}));
  crate.transform().SetLocalScale({2, 2, 1});
  arm.transform().SetLocalPosition({1.5f, 2});  // stays 3 to the right and 4 up, at scale 2
  world().FixedStep();
  EXPECT_TRUE(inside(box, rb.position() + Vector2{0.8f, 0})) << "the box grew with its object";
  EXPECT_TRUE(inside(hand, rb.position() + Vector2{3, 4})) << "the hand moved with its object";
  EXPECT_FALSE(inside(hand, rb.position() + Vector2{3, 0}));
}

TEST_F(BodyTest, BadValuesAreRefusedWithAMessage) {
  GameObject& crate = Crate({0, 3});
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  LogCapture log;
  crate.transform().SetPosition({std::nanf(""), 0});
  Step(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a place"));
  EXPECT_NEAR(rb.position().y, 3.0f, 0.5f) << "the body stayed where it was";
  rb.SetVelocity({std::nanf(""), 0});
  rb.SetMass(-2.0f);
  rb.SetDrag(-1.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(std::isfinite(rb.velocity().x));
  EXPECT_NEAR(rb.mass(), 1.0f, 1e-4f);
  crate.transform().SetPosition({0, 3});
  Step(3);
  EXPECT_TRUE(std::isfinite(crate.transform().position().y)) << "a good place later is taken again";
}

TEST_F(BodyTest, ASceneWithoutAWorldLogsAndCarriesOn) {
  Scene& bare = SceneManager::CreateScene("Bare");
  LogCapture log;
  GameObject& o = bare.CreateGameObject("Lonely");
  auto& rb = o.AddComponent<Rigidbody2D>();
  o.AddComponent<BoxCollider2D>();
  rb.SetVelocity({1, 0});
  rb.AddForce({1, 1});
  Step(5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no PhysicsWorld"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << "once for the body, once for its collider";
  EXPECT_EQ(rb.velocity(), Vector2(1, 0));
}

}  // namespace
}  // namespace ink
