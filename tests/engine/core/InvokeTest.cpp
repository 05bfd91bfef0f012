/*
 * Checks delayed calls and delayed destruction by stepping a headless scene through simulated
 * seconds. Delays count in scaled time unless unscaled time is asked for, and a pending call ends
 * with its handle or its owner.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

struct Owner : Behaviour {};

using InvokeTest = test::HeadlessScene;

TEST_F(InvokeTest, RunsAfterItsDelayInItsOwnTime) {
  auto& owner = scene().CreateGameObject("o").AddComponent<Owner>();
  int scaled = 0, unscaled = 0;
  owner.Invoke([&] { ++scaled; }, 0.5f);
  owner.Invoke([&] { ++unscaled; }, 0.5f, TimeMode::Unscaled);
  // At scale zero the 0.6 s step advances just the unscaled delay, so the scaled one still has its
  // full 0.5 s to wait afterwards.
  Time::SetTimeScale(0.0f);
  StepSeconds(0.6f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1.0f);
  StepSeconds(0.6f);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(unscaled, 1) << "runs once";
}

TEST_F(InvokeTest, CancelledByHandleOrWithItsOwner) {
  GameObject& o = scene().CreateGameObject("o");
  auto& owner = o.AddComponent<Owner>();
  int calls = 0;
  InvokeHandle first = owner.Invoke([&] { ++calls; }, 0.1f);
  owner.Invoke([&] { ++calls; }, 0.2f);
  EXPECT_TRUE(first.IsPending());
  first.Cancel();
  EXPECT_FALSE(first.IsPending());
  // The second call was never cancelled by handle, so only its owner's destruction can stop it.
  scene().Destroy(o);
  StepSeconds(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(InvokeTest, DelayedDestroyWaitsScaledTime) {
  GameObject& o = scene().CreateGameObject("smoke");
  Ref<GameObject> ref(&o);
  scene().Destroy(o, 4.0f);
  StepSeconds(3.9f);
  EXPECT_TRUE(ref);
  StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace ink
