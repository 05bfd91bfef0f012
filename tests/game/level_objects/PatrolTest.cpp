/*
 * Plays small levels with a patrolling platform frame by frame and checks where it heads, when it
 * turns, how it stops and whether a crate rides on it. PatrolLevel only builds the level; the
 * platform holds still until Play is called, so a test can look at it at rest first. The helpers
 * look the platform up in the scene at each call and dereference what they find, so a level must
 * be loaded before they are used.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/level_objects/PlatformPatrol.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class PatrolTest : public test::ActorScene {
 protected:
  // A patrol between markers at x -2 and 2 (y 0) whose platform starts at x `startX`.
  void PatrolLevel(float startX) {
    // Braces are doubled because fmt::format reads the text; the one single pair takes startX.
    Level("[" + std::string(kGround) + fmt::format(R"(,
      {{"template": "Templates/PatrolPlatform", "position": [0, 0],
       "children": [{{"name": "Point0", "position": [-2, 0]}}, {{"name": "Point1", "position": [2, 0]}},
                    {{"name": "Platform", "position": [{}, 0]}}]}}])", startX));
  }
  PlatformPatrol& Patrol() { return *scene().FindObjectOfType<PlatformPatrol>(); }
  Rigidbody2D& Body() { return *Patrol().contentTrans; }
  // Index and direction are compared together because a turn at marker 1 changes the direction one
  // frame before the index.
  std::pair<int, int> Target() { return {Patrol().indexWayPoint, Patrol().direction}; }
};

TEST_F(PatrolTest, ItHeadsForMarkerZeroThenShuttlesTurningAFrameLateAtTheLastMarker) {
  PatrolLevel(0.5f);
  ASSERT_EQ(Patrol().wayPoints.size(), 2u);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Body().position().x, 0.5f) << "it holds still until play";
  Play();
  EXPECT_NEAR(Body().velocity().x, -3.0f, 1e-3f) << "towards marker 0 at speedMove";

  // Each change of target, with the frames it lasted, over two trips end to end.
  std::vector<std::pair<int, int>> targets = {Target()};
  // The step that reveals a new target counts towards that target, so a target seen after a single
  // step gets 1.
  std::vector<int> frames = {0};
  float minX = Body().position().x, maxX = minX;
  for (int i = 0; i < 300; ++i) {
    Step();
    minX = std::min(minX, Body().position().x);
    maxX = std::max(maxX, Body().position().x);
    if (Target() != targets.back()) {
      targets.push_back(Target());
      frames.push_back(0);
    }
    ++frames.back();
  }
  const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, -1}, {1, 1}, {0, 1}, {1, -1}, {1, 1}, {0, 1}};
  ASSERT_GE(targets.size(), expected.size());
  // 300 steps may record more changes than the two trips need, so the surplus is cut off before
  // comparing.
  targets.resize(expected.size());
  EXPECT_EQ(targets, expected);
  EXPECT_EQ(frames[2], 1) << "it idles one frame at the last marker";
  EXPECT_EQ(frames[5], 1);
  EXPECT_NEAR(minX, -2.0f, 0.3f);
  EXPECT_NEAR(maxX, 2.0f, 0.3f);

  Patrol().EndGame();
  Step();
  EXPECT_EQ(Body().velocity(), Vector2::zero());
  float x = Body().position().x;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Body().position().x, x) << "stopped for good";
}

TEST_F(PatrolTest, APlatformStartingAtMarkerZeroMakesForMarkerOneOnItsFirstFrameOfPlay) {
  PatrolLevel(-1.8f);
  Play();
  // It starts 0.2 from marker 0, close enough to count as arrived, so the index has already moved
  // on.
  EXPECT_EQ(Target(), std::make_pair(1, -1));
  Step();
  EXPECT_GT(Body().velocity().x, 2.9f);
}

TEST_F(PatrolTest, ACrateOnThePlatformRidesAlong) {
  Level("[" + std::string(kGround) + R"(,
      {"template": "Templates/PatrolPlatform", "position": [0, 0]},
      {"template": "Templates/Crate", "position": [0, 0.66]}])");
  Play();
  StepSeconds(0.5f);
  const Rigidbody2D& crate = *scene().Find("Crate")->GetComponent<Rigidbody2D>();
  EXPECT_LT(crate.position().x, -0.6f) << "carried left with the platform";
  EXPECT_GT(crate.position().y, 0.5f) << "still on top";
}

}  // namespace
}  // namespace ink
