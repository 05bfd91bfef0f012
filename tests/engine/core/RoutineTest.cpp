/*
 * Drives coroutines frame by frame in a headless scene and checks when a wait lets its routine go
 * on and what ends it early. The routines of one test behaviour append words to a shared list as
 * they pass their stages, so a test starts one, steps the clock and compares the list: a missing
 * word means the code behind a wait did not run. The scene's count of live routines then tells
 * whether an ended or stopped routine was also let go.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/WaitFor.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

struct Runner : Behaviour {
  std::vector<std::string> steps;

  Routine WaitScaled(float seconds) {
    steps.push_back("begin");
    co_await WaitFor::Seconds(seconds);
    steps.push_back("scaled");
  }
  Routine WaitReal(float seconds) {
    co_await WaitFor::SecondsRealtime(seconds);
    steps.push_back("real");
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      // The frame number is read after the resume, so the word records the frame the routine woke
      // in, not the loop index.
      steps.push_back("frame" + std::to_string(Time::frameCount()));
    }
  }
  Routine Inner() {
    steps.push_back("inner-begin");
    co_await NextFrame{};
    steps.push_back("inner-end");
  }
  Routine Outer() {
    steps.push_back("outer-begin");
    // Awaiting a routine runs it at once up to its own first wait, so "inner-begin" is logged
    // before StartCoroutine returns.
    co_await Inner();
    steps.push_back("outer-end");
  }
  Routine DestroySelf() {
    co_await NextFrame{};
    // The next line still writes to a member of this behaviour, so the object has to outlive the
    // call at least until the routine waits again.
    scene().Destroy(gameObject());
    steps.push_back("asked");
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine DeactivateSelf() {
    // This comes before the first wait, so the object goes inactive while StartCoroutine is still
    // on the call stack.
    gameObject().SetActive(false);
    steps.push_back("after-deactivate");
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine WaitOnTask(std::shared_ptr<bool> ready) {
    // The wait is a named local and lives in the coroutine's frame, so stopping the routine
    // destroys the predicate and its share of the flag along with that frame.
    WaitUntil whenReady{[ready] { return *ready; }};
    co_await whenReady;
    steps.push_back("ready");
  }
  Routine AfterPhysics() {
    co_await WaitFor::FixedUpdate();
    steps.push_back("fixed");
    co_await WaitFor::EndOfFrame();
    steps.push_back("end-of-frame");
  }
};

class RoutineTest : public test::HeadlessScene {
 protected:
  Runner& runner() {
    // The scene owns the object and this is a bare pointer to it. Once a routine has destroyed the
    // object, a test must not call runner() again.
    if (!runner_) runner_ = &scene().CreateGameObject("r").AddComponent<Runner>();
    return *runner_;
  }
  Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  runner().StartCoroutine(runner().Frames(2));
  EXPECT_TRUE(runner().steps.empty());
  Step();
  Step();
  // The second step already ended the loop; this one shows that nothing more is logged.
  Step();
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"frame1", "frame2"}));
  EXPECT_EQ(scene().routines().Count(), 0);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
  runner().StartCoroutine(runner().WaitScaled(0.5f));
  runner().StartCoroutine(runner().WaitReal(0.5f));
  // Both routines have started by now, so "begin" is in the list before time freezes.
  Time::SetTimeScale(0.0f);
  StepSeconds(1.0f);
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"begin", "real"}));
  Time::SetTimeScale(1.0f);
  // None of the frozen second counted, so the scaled wait still needs its whole 0.5 s, which 0.6 s
  // covers.
  StepSeconds(0.6f);
  EXPECT_EQ(runner().steps.back(), "scaled");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenItEnds) {
  runner().StartCoroutine(runner().Outer());
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  // One step is enough for both: the inner routine ends and its caller goes on in the same frame.
  Step();
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndStopCoroutineStopsOne) {
  // Ten seconds is far longer than the test runs, so this routine can end only by being stopped.
  Coroutine keep = runner().StartCoroutine(runner().WaitScaled(10.0f));
  Coroutine drop = runner().StartCoroutine(runner().Frames(5));
  runner().StopCoroutine(drop);
  EXPECT_TRUE(scene().routines().IsRunning(keep));
  EXPECT_FALSE(scene().routines().IsRunning(drop));
  runner().gameObject().SetActive(false);
  EXPECT_EQ(scene().routines().Count(), 0);
  // Reactivation does not bring stopped routines back, but the behaviour can start new ones, as
  // the last check shows.
  runner().gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(runner().StartCoroutine(runner().Frames(1)));
}

TEST_F(RoutineTest, DeactivationStopsEveryRoutineOfTheBehaviourHoweverMany) {
  // With several routines, a stop that skipped entries while removing them would leave the count
  // above zero.
  for (int i = 0; i < 3; ++i) runner().StartCoroutine(runner().WaitReal(0.1f));
  runner().gameObject().SetActive(false);
  EXPECT_EQ(scene().routines().Count(), 0);
  runner().gameObject().SetActive(true);
  // Twelve steps of 1/60 s make 0.2 s, past the 0.1 s wait, so a survivor would have logged
  // "real".
  Step(12);
  EXPECT_EQ(runner().steps, std::vector<std::string>{});
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
  runner().StartCoroutine(runner().DeactivateSelf());
  Step(2);
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"after-deactivate"}));
  EXPECT_EQ(scene().routines().Count(), 0);
}

TEST_F(RoutineTest, RoutineThatDestroysItsObjectEndsCleanly) {
  runner().StartCoroutine(runner().DestroySelf());
  Step(3);
  EXPECT_EQ(scene().objectCount(), 0);
  EXPECT_EQ(scene().routines().Count(), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  runner().gameObject().SetActive(false);
  LogCapture log;
  EXPECT_FALSE(runner().StartCoroutine(runner().Frames(1)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsTheRoutine) {
  LogCapture log;
  runner().StartCoroutine(runner().Throws());
  // The first step resumes the routine into its throw; the exception must not come out of Step().
  Step(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(scene().routines().Count(), 0);
}

TEST_F(RoutineTest, AConditionWaitEndsWhenItHoldsOrWhenItsRoutineIsStopped) {
  auto ready = std::make_shared<bool>(false);
  runner().StartCoroutine(runner().WaitOnTask(ready));
  Step(3);
  EXPECT_TRUE(runner().steps.empty());
  *ready = true;
  Step();
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"ready"}));
  // Stopped while waiting: the predicate it holds goes exactly once (sanitizers watch).
  runner().StartCoroutine(runner().WaitOnTask(std::make_shared<bool>(false)));
  runner().StopAllCoroutines();
  EXPECT_EQ(scene().routines().Count(), 0);
}

TEST_F(RoutineTest, PhysicsAndEndOfFrameWaitsResumeInTheirPhases) {
  runner().StartCoroutine(runner().AfterPhysics());
  Step();  // 1/60 s: no physics step yet
  EXPECT_TRUE(runner().steps.empty());
  // Two steps add up to 1/30 s, enough for a physics step, and the end-of-frame wait begun after
  // it is served in that same frame.
  Step();
  EXPECT_EQ(runner().steps, (std::vector<std::string>{"fixed", "end-of-frame"}));
}

}  // namespace
}  // namespace ink
