/*
 * Plays the built game scene and watches the tutorial hand against the hint curve of the loaded
 * level. Positions are compared in world space, with the curve's points carried over from its
 * local space, and time is advanced by the tutorial's own phase constants, so the checks follow if
 * those change. Pointer events go through the same input calls as a real finger. The last test
 * leaves the hand aside and compares the curve with the polyline it came from.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/HandTutorial.h"
#include "game/drawing/HintCurve.h"
#include "game/drawing/HintLineObj.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/GameScenes.h"
#include "game/session/GameManager.h"
#include "game/session/LevelManager.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

// The real game scene over the shipped levels: level 1 loads first, with its hint and the hand.
class HandTutorialTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameScenes::BuildServices(scene());
    GameSceneLayout::Build(scene(), {});
    game = GameManager::Instance();
    // The level and the hand are read only after these frames, and the assertions stop a test that
    // would otherwise go on with null pointers.
    Step(3);
    ASSERT_TRUE(game->current);
    hand = game->handTutorial.get();
    ASSERT_NE(hand, nullptr);
  }
  // Looked up through the current level on each call, so that after a replay or a load a test does
  // not hold the hint of an earlier level.
  HintCurve& curve() {
    return *game->current->hintLineLevel->line->GetComponent<HintCurve>();
  }
  Vector2 HandAt() const {
    Vector3 p = hand->transform().position();
    return {p.x, p.y};
  }
  Vector2 CurvePoint(int index) {
    Vector2 local = curve().spline().GetPosition(index);
    Vector3 p = curve().transform().TransformPoint({local.x, local.y, 0.0f});
    return {p.x, p.y};
  }
  float HandScale() const { return hand->transform().localScale().x; }
  Vector2 Screen(Vector2 world) const {
    Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, s.y};
  }
  // One event per frame: BeginFrame opens the input frame, the action records the event in screen
  // pixels, and Step lets the scene see it before the next frame begins.
  void Pointer(void (*action)(Vector2), Vector2 world) {
    Input::BeginFrame();
    action(Screen(world));
    Step();
  }

  GameManager* game = nullptr;
  HandTutorial* hand = nullptr;
};

TEST_F(HandTutorialTest, OnTheFirstLevelTheHandTracesTheHintAndStartsOverEveryThreeSeconds) {
  ASSERT_TRUE(hand->IsTracing());
  float full = HandScale();
  int last = curve().spline().GetPointCount() - 1;
  // The hand may already have moved on during the frames of SetUp, hence the wider tolerance here
  // than at the end of the curve.
  EXPECT_LT(Vector2::Distance(HandAt(), CurvePoint(0)), 0.3f);
  StepSeconds(HandTutorial::kTraceSeconds);
  // Placed before each step along, so the last frame leaves it a frame short of the end.
  EXPECT_LT(Vector2::Distance(HandAt(), CurvePoint(last)), 0.1f) << "it rests at the end of the curve";
  StepSeconds(HandTutorial::kRestSeconds + HandTutorial::kShrinkSeconds);
  EXPECT_LT(HandScale(), 0.05f * full) << "shrunk out of sight";
  StepSeconds(0.8f);
  // Full size alone could be a hand that reappeared where it shrank; being near the first point as
  // well shows a new trace.
  EXPECT_FLOAT_EQ(HandScale(), full);
  EXPECT_LT(Vector2::Distance(HandAt(), CurvePoint(0)), 0.3f) << "back at the start";
}

TEST_F(HandTutorialTest, AFinishedLineRemovesTheHandAtOnceWhileADiscardedTapLeavesIt) {
  Vector2 spot{0.0f, 2.0f};
  // The tap has to come before the real line, since that one removes the hand for good in this
  // test.
  Pointer(Input::PressPointer, spot);
  Pointer(Input::ReleasePointer, spot);
  EXPECT_FALSE(game->IsStartGame());
  EXPECT_TRUE(hand->IsTracing()) << "a tap that made no line";

  Pointer(Input::PressPointer, {-2.0f, 2.0f});
  // Steps of 0.2 exceed the 0.1 spacing a stroke needs between points, so the moves are not
  // dropped as too close.
  for (float x = -1.8f; x <= 2.0f; x += 0.2f) Pointer(Input::MovePointer, {x, 2.0f});
  Pointer(Input::ReleasePointer, {2.0f, 2.0f});
  ASSERT_TRUE(game->IsStartGame());
  EXPECT_FALSE(hand->IsTracing());
}

TEST_F(HandTutorialTest, AReplayMidShrinkRestartsTheHandAtFullSizeAndOtherLevelsHaveNone) {
  float full = HandScale();
  StepSeconds(HandTutorial::kTraceSeconds + HandTutorial::kRestSeconds + 0.1f);
  // Makes sure the replay really interrupts a shrink; with the hand still at full size the scale
  // check below would prove nothing.
  ASSERT_LT(HandScale(), full);
  game->Replay();
  Step(3);
  ASSERT_TRUE(hand->IsTracing());
  EXPECT_FLOAT_EQ(HandScale(), full);
  EXPECT_LT(Vector2::Distance(HandAt(), CurvePoint(0)), 0.3f);

  game->LoadLevel(2, false, false);
  Step(3);
  EXPECT_FALSE(hand->IsTracing());
}

TEST_F(HandTutorialTest, TheHintIsADashedCurveThroughTheLevelsPoints) {
  HintCurve& hint = curve();
  const auto& data = hint.GetComponent<LineRenderer>()->positions();
  const Spline& spline = hint.spline();
  ASSERT_EQ(spline.GetPointCount(), static_cast<int>(data.size()));
  for (int i = 0; i < spline.GetPointCount(); ++i) {
    EXPECT_EQ(spline.GetPosition(i), Vector2(data[i].x, data[i].y));
  }
  auto dashes = hint.Dashes();
  // At least four dashes, so the loop below compares three gaps or more.
  ASSERT_GT(dashes.size(), 3u);
  EXPECT_EQ(dashes.front().front(), spline.GetPosition(0));
  for (size_t i = 0; i + 1 < dashes.size(); ++i) {
    float gap = Vector2::Distance(dashes[i].back(), dashes[i + 1].front());
    EXPECT_NEAR(gap, hint.gap, 0.02f) << "between dash " << i << " and the next";
  }
  EXPECT_FALSE(hint.GetComponent<LineRenderer>()->enabled() && hint.gameObject().activeInHierarchy())
      << "the old polyline no longer draws";
}

}  // namespace
}  // namespace ink
