/*
 * Checks the punching head in two ways: with a real crate falling on it, and with collisions
 * handed straight to its handler, which let a test pick the body and the moment of each touch. The
 * first touch opens a window of real time in which each body can be punched once; after that, or
 * after the end of play, touches do nothing. Every helper finds the head in the scene, so
 * PuncherLevel has to run first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/PuncherObject.h"
#include "game/level_objects/PuncherSpring.h"
#include "game/level_objects/PuncherSpringObject.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class PuncherTest : public test::ActorScene {
 protected:
  // A puncher standing on the ground at the origin, punching up at 12.
  void PuncherLevel(const std::string& more = "") {
    Level("[" + std::string(kGround) + R"(, {"template": "Templates/Puncher", "position": [0, -4]})" + more + "]");
  }
  PuncherObject& Head() { return *scene().FindObjectOfType<PuncherObject>(); }
  float SpringHeight() { return Head().spring->transform().localScale().y; }
  // A free body touching the head, above it and to the right; `withBody` false makes it a bare
  // collider.
  GameObject& Toucher(bool withBody = true) {
    GameObject& o = scene().CreateGameObject("Toucher");
    // Offset equally right and up, so a punch away from the head is diagonal: 12 splits into 12 /
    // sqrt(2), about 8.49, on each axis.
    o.transform().SetPosition(Head().transform().position() + Vector3{1, 1, 0});
    // Without gravity, any velocity the body shows comes from the punch.
    if (withBody) o.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    o.AddComponent<BoxCollider2D>();
    return o;
  }
  void Touch(GameObject& by) {
    Head().OnCollisionEnter2D(Collision2D(*by.GetComponent<Collider2D>(), *Head().GetComponent<Collider2D>(), {}, {}));
  }
  static Vector2 Velocity(GameObject& o) { return o.GetComponent<Rigidbody2D>()->velocity(); }
};

TEST_F(PuncherTest, ACrateFallingOnItSpringsItWithABoingAndIsFlungBackUp) {
  PuncherLevel(R"(, {"template": "Templates/Crate", "position": [0, -1.5]})");
  EXPECT_TRUE(Head().isActive) << "armed from the start";
  Play();
  Rigidbody2D& crate = *scene().Find("Crate")->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(StepUntil([&] { return Head().firstTouch; }, 1.5f));
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "spring_boing"), clips.end());
  EXPECT_GT(crate.velocity().y, 5.0f) << "punched up";
  const float headY = Head().transform().position().y;
  StepSeconds(0.25f);
  EXPECT_NEAR(SpringHeight(), 2.0f, 1e-3f) << "stretched over durationPunch with a bounce";
  EXPECT_NEAR(Head().transform().position().y, headY + 0.5f, 0.02f) << "the head rides the spring's end";
  EXPECT_GT(crate.position().y, -1.0f);
}

TEST_F(PuncherTest, EachBodyIsPunchedOnceAwayFromTheHeadWithinItsWindowOfRealTime) {
  PuncherLevel();
  Play();
  // This touch starts the clock, so the 0.6 s run from here and not from the first body punched.
  GameObject& bare = Toucher(false);
  LogCapture log;
  Touch(bare);
  EXPECT_EQ(log.texts(LogLevel::Info), std::vector<std::string>{"Not found"});
  EXPECT_TRUE(Head().isActive) << "a touch without a body opens the window but punches nothing";

  GameObject& first = Toucher();
  Touch(first);
  const float k = 12.0f / std::sqrt(2.0f);
  EXPECT_NEAR(Velocity(first).x, k, 1e-3f);
  EXPECT_NEAR(Velocity(first).y, k, 1e-3f);
  // Stopped by hand, so that a second punch would show up as a new velocity.
  first.GetComponent<Rigidbody2D>()->SetVelocity({});
  Touch(first);
  EXPECT_EQ(Velocity(first), Vector2::zero()) << "punched once only";

  // Real time runs while the game is paused; the window closes 0.6 s after the first touch.
  Time::SetTimeScale(0.0f);
  // 0.5 s is inside the window; the further 0.15 s below makes 0.65 s, just past its 0.6 s.
  StepSeconds(0.5f);
  GameObject& late = Toucher();
  Touch(late);
  EXPECT_GT(Velocity(late).y, 1.0f) << "still within the window";
  StepSeconds(0.15f);
  GameObject& after = Toucher();
  Touch(after);
  EXPECT_EQ(Velocity(after), Vector2::zero()) << "spent";
  Time::SetTimeScale(1.0f);
}

TEST_F(PuncherTest, TheEndOfPlayDisarmsItAtOnce) {
  PuncherLevel();
  Play();
  // Only the spring object is told that play has ended, yet the head must ignore the touch:
  // firstTouch stays false and the spring keeps its height of 1.
  scene().FindObjectOfType<PuncherSpringObject>()->EndGame();
  GameObject& by = Toucher();
  Touch(by);
  EXPECT_EQ(Velocity(by), Vector2::zero());
  EXPECT_FALSE(Head().firstTouch);
  EXPECT_FLOAT_EQ(SpringHeight(), 1.0f);
}

}  // namespace
}  // namespace ink
