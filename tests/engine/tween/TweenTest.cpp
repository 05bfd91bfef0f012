/*
 * Checks the easing curves as plain functions, then plays tweens on a headless scene and reads the
 * moved objects back. Each scene test builds tweens through `Tweens`, advances time with
 * `StepSeconds` and compares transforms, callback counts or the manager's active count. The tweens
 * live in one shared `TweenManager`, so the fixture empties it after every test. Step lengths are
 * chosen to land clearly before or after a boundary, not on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class TweenTest : public test::HeadlessScene {
 protected:
  // The loop test ends with an endless tween still active, and the manager is reached through a
  // global accessor, so without `Clear` that tween would carry over into the next test.
  void TearDown() override {
    TweenManager::Get().Clear();
    HeadlessScene::TearDown();
  }
  Transform& MakeObject(const char* name = "o") { return scene().CreateGameObject(name).transform(); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
  // Walks the enum by integer value, so an ease placed outside the range Linear to InOutSine is
  // not covered here.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutSine); ++e) {
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
  };
  // The bounces mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375.
  for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f) << "out-back overshoots";
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f) << "in-back pulls back first";
}

TEST_F(TweenTest, MovesOverItsDurationWithTheEaseAndCompletesOnce) {
  Transform& t = MakeObject();
  int completions = 0;
  Tweens::Move(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  StepSeconds(0.5f);
  // At 6 units per second, 0.11 allows for about 0.018 s of frame rounding.
  EXPECT_NEAR(t.position().x, 3.0f, 0.11f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(t.position().x, 6.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndRestartLoopsJumpBack) {
  Transform& a = MakeObject("a");
  Transform& b = MakeObject("b");
  // Two loops of 0.5 s last 1 s in all. At 0.75 s both objects read 0.5, one coming back and the
  // other on its second run, so only the check at 1.25 s tells the loop types apart.
  Tweens::MoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tweens::MoveX(b, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  StepSeconds(0.75f);
  EXPECT_NEAR(a.position().x, 0.5f, 0.05f) << "half way back";
  EXPECT_NEAR(b.position().x, 0.5f, 0.05f) << "half way again";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(a.position().x, 0.0f) << "two yoyo loops end where they began";
  EXPECT_TRUE(Tweens::IsTweening(b)) << "endless";
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingAndADestroyedTargetEndsSilently) {
  Transform& a = MakeObject("a");
  Transform& b = MakeObject("b");
  bool aDone = false, bDone = false;
  Tweens::Scale(a, 2.0f, 1.0f).OnComplete([&] { aDone = true; });
  Tweens::Scale(b, 2.0f, 1.0f).OnComplete([&] { bDone = true; });
  StepSeconds(0.2f);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill(a), 1);
  EXPECT_FALSE(Tweens::IsTweening(a));
  float frozen = a.localScale().x;
  scene().Destroy(b.gameObject());
  // Brings the total to 1.2 s, past the 1 s duration, so a tween that was still alive would have
  // called its callback by now.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(a.localScale().x, frozen);
  EXPECT_FALSE(aDone);
  EXPECT_FALSE(bDone);
  EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheGameIsPaused) {
  Transform& menu = MakeObject("menu");
  Transform& level = MakeObject("level");
  // `SetUpdate(true)` puts this tween on unscaled time; the level's tween keeps the default and
  // stands still at time scale 0.
  Tweens::MoveY(menu, 1.0f, 0.2f).SetUpdate(true);
  Tweens::MoveY(level, 1.0f, 0.2f);
  Time::SetTimeScale(0.0f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(menu.position().y, 1.0f);
  EXPECT_FLOAT_EQ(level.position().y, 0.0f);
}

TEST_F(TweenTest, SequencePlaysInOrderWithJoinsIntervalsAndCallbacks) {
  Transform& t = MakeObject();
  std::vector<std::string> events;
  // The timeline: move 0 to 0.2 s, joined scale 0 to 0.4 s, interval until 0.9 s, then the
  // callback, and the last move until 1.0 s. The interval counts from the end of the longer joined
  // tween. The checks fall at 0.3, 0.6 and 1.1 s.
  Tweens::MakeSequence()
      .Append(Tweens::MoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("moved"); }))
      .Join(Tweens::Scale(t, 2.0f, 0.4f).OnComplete([&] { events.push_back("scaled"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("call"); })
      .Append(Tweens::MoveY(t, 3.0f, 0.1f))
      .OnComplete([&] { events.push_back("done"); });
  StepSeconds(0.3f);
  EXPECT_EQ(events, (std::vector<std::string>{"moved"}));
  StepSeconds(0.3f);
  EXPECT_EQ(events, (std::vector<std::string>{"moved", "scaled"})) << "join ran alongside; the interval holds";
  EXPECT_FLOAT_EQ(t.position().y, 0.0f);
  StepSeconds(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"moved", "scaled", "call", "done"}));
  EXPECT_FLOAT_EQ(t.position().y, 3.0f);
}

TEST_F(TweenTest, FromTweensStartAtTheGivenValueAndRotationsGoBeyond360) {
  Transform& t = MakeObject();
  t.SetLocalScale({1, 1, 1});
  // `From` makes 0 the start and the current scale of 1 the end. The next check runs before any
  // step, so the start value must be applied by this call.
  Tweens::Scale(t, 0.0f, 0.3f).From();
  EXPECT_FLOAT_EQ(t.localScale().x, 0.0f) << "set at once, so nothing flashes at full size";
  Tweens::Rotate(t, 720.0f, 1.0f).SetEase(Ease::Linear);
  StepSeconds(0.5f);
  // The angle is not wrapped into one turn: half of 720 reads 360, with 15 degrees of slack for
  // about 0.02 s.
  EXPECT_NEAR(t.rotation(), 360.0f, 15.0f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(t.rotation(), 720.0f);
}

TEST_F(TweenTest, DelaysHoldTheStartAndDelayedCallsRunOnce) {
  Transform& t = MakeObject();
  Tweens::MoveX(t, 1.0f, 0.1f).SetDelay(0.5f);
  int calls = 0;
  Tweens::DelayedCall(0.1f, [&] { ++calls; }, true);
  Time::SetTimeScale(0.0f);
  StepSeconds(0.2f);
  EXPECT_EQ(calls, 1) << "a real-time delayed call runs while paused";
  Time::SetTimeScale(1.0f);
  // The delay runs on scaled time, so the paused 0.2 s must not count. With it, 0.6 s would have
  // passed and the move would be over; without it, 0.4 s is still inside the 0.5 s delay.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);
}

}  // namespace
}  // namespace ink
