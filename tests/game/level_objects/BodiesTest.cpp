/*
 * Covers the level objects built around a rigidbody: what body type they hold before, during and
 * after play, how they take a push, and how they die. Most tests spawn a template or add the
 * component by hand, step once so it can set itself up, then drive the start and end of play.
 * Where Gather is called, it comes after the spawning and first step and before StartPlay or
 * EndPlay, which then reach the spawned objects. Other tests call StartGame and EndGame on the
 * component itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/level_objects/DeadSimpleImp.h"
#include "game/level_objects/DisableWhenPlayGameObject.h"
#include "game/level_objects/HingeJointObject.h"
#include "game/level_objects/PendulumObject.h"
#include "game/level_objects/PikeObject.h"
#include "game/level_objects/RigidbodyObject.h"
#include "game/level_objects/RotateComponent.h"
#include "game/level_objects/StoneObject.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

class BodiesTest : public test::LevelObjectScene {};

TEST_F(BodiesTest, ABodyWaitsKinematicTakesItsPlayTypeAndStopsStaticAtTheEnd) {
  Ground();
  GameObject& crate = Spawn("Templates/Crate", {0, 3});
  auto& rb = *crate.GetComponent<Rigidbody2D>();
  Step(1);
  Gather();
  StepSeconds(0.5f);
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic);
  // The crate hangs at y 3 with nothing under it but the ground far below, so any gravity acting
  // during this half second would show.
  EXPECT_FLOAT_EQ(crate.transform().position().y, 3.0f) << "nothing falls before play";
  StartPlay();
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Dynamic);
  StepSeconds(0.3f);
  EXPECT_LT(rb.velocity().y, -1.0f);
  EndPlay();
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Static);
  // Becoming static is not enough: the speed gained while falling must be cleared too, or code
  // reading the velocity would still see movement.
  EXPECT_EQ(rb.velocity(), Vector2::zero());
  EXPECT_EQ(rb.angularVelocity(), 0.0f);
  float stoppedAt = crate.transform().position().y;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(crate.transform().position().y, stoppedAt);

  // Another play type is taken as it is.
  auto& board = scene().CreateGameObject("Board").AddComponent<RigidbodyObject>();
  // The component is added bare, without a template to fill its field, so the body is assigned by
  // hand before the first step.
  board.rb = &board.gameObject().AddComponent<Rigidbody2D>();
  // Static is chosen because it differs both from the waiting type and from the crate's Dynamic,
  // so a hard-coded play type would be caught.
  board.typeStartGame = RigidbodyType2D::Static;
  Step(1);
  EXPECT_EQ(board.rb->bodyType(), RigidbodyType2D::Kinematic);
  board.StartGame();
  EXPECT_EQ(board.rb->bodyType(), RigidbodyType2D::Static);
}

TEST_F(BodiesTest, WithoutABodyEveryCallDoesNothingAndSaysNothing) {
  // Starts capturing before the component exists, so messages from its setup count as well as
  // those from the calls below.
  LogCapture log;
  GameObject& o = scene().CreateGameObject("Loose");
  auto& object = o.AddComponent<RigidbodyObject>();
  Step(1);
  object.StartGame();
  object.AddForce({3, 4});
  object.EndGame();
  Step(1);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(BodiesTest, AddForceChangesTheOwnBodysVelocityAtOnce) {
  GameObject& o = scene().CreateGameObject("Shot");
  auto& rb = o.AddComponent<Rigidbody2D>();
  // Without gravity, the velocity read below holds nothing but the starting speed and the push.
  rb.SetGravityScale(0.0f);
  auto& object = o.AddComponent<RotateComponent>();
  rb.SetVelocity({1, 0});
  object.AddForce({2, 3});
  // No step is run between the push and this check: (1, 0) plus (2, 3) gives (3, 3) at once, and
  // the mass plays no part.
  EXPECT_EQ(rb.velocity(), (Vector2{3, 3})) << "a change of velocity, not a push over a step";
  // A body on a child is not the object's own.
  GameObject& parent = scene().CreateGameObject("Parent");
  auto& parentObject = parent.AddComponent<RotateComponent>();
  GameObject& child = scene().CreateGameObject("Child", &parent.transform());
  auto& childRb = child.AddComponent<Rigidbody2D>();
  // The parent has no body of its own, so the push has nowhere to go; a search through the
  // children would wrongly move this one.
  parentObject.AddForce({5, 5});
  EXPECT_EQ(childRb.velocity(), Vector2::zero());
}

TEST_F(BodiesTest, APendulumHoldsStillUntilPlayThenSwingsAndStopsAtTheEnd) {
  GameObject& pendulum = Spawn("Templates/Pendulum", {0, 4});
  auto& object = *pendulum.GetComponent<PendulumObject>();
  auto& rb = *pendulum.GetComponent<Rigidbody2D>();
  Step(1);
  Gather();
  StepSeconds(0.5f);
  EXPECT_FALSE(object.isStarted);
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Static);
  // The template starts tilted at 55 degrees. Exact equality shows that half a second of waiting
  // has not moved it at all.
  EXPECT_FLOAT_EQ(pendulum.transform().rotation(), 55.0f);
  StartPlay();
  EXPECT_TRUE(object.isStarted);
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Dynamic);
  StepSeconds(0.8f);
  EXPECT_LT(pendulum.transform().rotation(), 20.0f) << "it swings down";
  // The height is compared with a tolerance because the hinge is solved by the physics and may
  // give slightly while the body swings.
  EXPECT_NEAR(pendulum.transform().position().y, 4.0f, 0.05f) << "about its pin";
  EndPlay();
  EXPECT_TRUE(object.isStarted) << "stays set after play";
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(rb.angularVelocity(), 0.0f);
  // A pooled reuse brings it back to its pre-play state.
  object.Start();
  // Start is called by hand, standing in for the call a reused object gets; EndPlay alone leaves
  // isStarted true, as checked above.
  EXPECT_FALSE(object.isStarted);
}

TEST_F(BodiesTest, ARotatingPartTurnsItsSpeedEachFrameOnlyDuringPlayAndNotWhilePaused) {
  GameObject& bar = Spawn("Templates/RotatingBar");
  auto& rotate = *bar.GetComponent<RotateComponent>();
  rotate.isStarted = true;  // the first frame resets it
  Step(3);
  EXPECT_FLOAT_EQ(bar.transform().rotation(), 0.0f);
  rotate.rotateSpeed = 3.0f;
  rotate.StartGame();
  Time::SetTimeScale(0.5f);
  Step(10);
  // Ten frames at 3 degrees make 30, negative because the turn is clockwise. The halved time scale
  // does not halve the result, which shows the step is not multiplied by frame time.
  EXPECT_NEAR(bar.transform().rotation(), -30.0f, 1e-3f) << "clockwise, per frame, not per second";
  // Zero is the special case: a slowed game still turns the bar at full speed per frame, but a
  // stopped one must not turn it.
  Time::SetTimeScale(0.0f);
  Step(10);
  EXPECT_NEAR(bar.transform().rotation(), -30.0f, 1e-3f) << "paused";
  Time::SetTimeScale(1.0f);
  rotate.EndGame();
  Step(5);
  EXPECT_NEAR(bar.transform().rotation(), -30.0f, 1e-3f);
}

TEST_F(BodiesTest, APlatformForTheDrawingGoesWhenPlayStarts) {
  GameObject& shelf = Spawn("Templates/DisappearPlatform");
  Step(1);
  Gather();
  // Ending play first shows that the shelf reacts to the start of play and not to just any change
  // of state.
  EndPlay();
  EXPECT_TRUE(shelf.activeSelf());
  StartPlay();
  EXPECT_FALSE(shelf.activeSelf());
}

TEST_F(BodiesTest, EveryKillableBodyDisappearsWhateverKilledIt) {
  // Each entry adds one component type and returns it as IDead, so the loop below can kill
  // different types through the same interface.
  const std::function<IDead*(GameObject&)> kinds[] = {
      [](GameObject& o) -> IDead* { return &o.AddComponent<RigidbodyObject>(); },
      [](GameObject& o) -> IDead* { return &o.AddComponent<StoneObject>(); },
      [](GameObject& o) -> IDead* { return &o.AddComponent<HingeJointObject>(); },
      [](GameObject& o) -> IDead* { return &o.AddComponent<PikeObject>(); },
      [](GameObject& o) -> IDead* { return &o.AddComponent<DeadSimpleImp>(); },
  };
  for (DieReason reason : {DieReason::Stone, DieReason::Bomb, DieReason::Laser}) {
    for (const auto& make : kinds) {
      // A new victim for each pair of reason and type, since the previous one has already been
      // switched off.
      GameObject& o = scene().CreateGameObject("Victim");
      make(o)->DeadAction(reason);
      EXPECT_FALSE(o.activeSelf()) << static_cast<int>(reason);
    }
  }
}

}  // namespace
}  // namespace ink
