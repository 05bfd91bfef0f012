/*
 * Checks track playback by advancing an AnimationState by set times and reading the pose it leaves
 * on a Skeleton. Each test gets a new pair from the fixture, starts or queues animations, moves
 * time on with Update or Run, and calls Pose before it reads a bone or slot, because Update is
 * never handed the skeleton. The expected numbers follow from the test animations: "wave" turns
 * the arm evenly from 0 to 40 degrees in one second, and "raise" holds it at -90.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/anim/TestSkeleton.h"

namespace ink {
namespace {

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : skeleton(test::TestSkeletonData()), state(test::TestSkeletonData()) {}

  // Poses the skeleton as a frame does.
  void Pose() {
    // The reset comes first because tracks write what they key and nothing else: without it the
    // arm would keep its last angle after its track is cleared. World transforms come last, since
    // they are worked out from the local values that Apply leaves.
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  // The arm's setup rotation is 90, so this is the turn away from the setup pose: a rotation of
  // 110 reads as 20.
  float ArmAngle() { return skeleton.FindBone("arm")->rotation - 90.0f; }
  void Run(float seconds, float frame = 0.1f) {
    // Small steps let completions and callbacks fire between frames as in play. The margin absorbs
    // rounding in the sum: nine steps of 0.1 may add up to just under 0.9, and a tenth must not
    // follow.
    for (float t = 0; t < seconds - 1e-4f; t += frame) state.Update(frame);
  }

  Skeleton skeleton;
  AnimationState state;
};

TEST_F(AnimationStateTest, SamplesBetweenKeysAlongTheirCurves) {
  struct Case {
    const char* animation;
    float time;
    float angle;
  } cases[] = {
      {"wave", 0.0f, 0.0f},   {"wave", 0.25f, 10.0f}, {"wave", 0.5f, 20.0f}, {"wave", 1.0f, 40.0f},
      // CSS "ease" is at 80.24% of the way halfway through its time.
      {"eased", 0.5f, 80.24f}, {"eased", 0.999f, 100.0f},
      // Stepped: held until the next key, then jumps.
      {"eased", 1.0f, 100.0f}, {"eased", 1.99f, 100.0f}, {"eased", 2.0f, 200.0f},
  };
  for (const Case& c : cases) {
    // Setting the animation again restarts the track at zero, so the times in the table count from
    // the start and do not add up from case to case.
    state.SetAnimation(0, c.animation, false);
    state.Update(c.time);
    Pose();
    EXPECT_NEAR(ArmAngle(), c.angle, 0.05f) << c.animation << " at " << c.time;
  }
}

TEST_F(AnimationStateTest, TranslationAddsToAndScaleMultipliesTheSetupPoseAndEndsHoldTheirKeys) {
  state.SetAnimation(0, "walk", false);
  Pose();  // before its first translation key the value is held at that key
  EXPECT_FLOAT_EQ(skeleton.FindBone("root")->x, 0.0f);
  EXPECT_FLOAT_EQ(ArmAngle(), 10.0f);
  state.Update(1.0f);
  Pose();
  EXPECT_NEAR(skeleton.FindBone("root")->x, 2.0f, 1e-4f);
  EXPECT_NEAR(skeleton.FindBone("root")->y, -1.0f, 1e-4f);
  EXPECT_NEAR(skeleton.FindBone("root")->scaleX, 2.0f, 1e-4f);
  EXPECT_NEAR(skeleton.FindBone("root")->scaleY, 0.5f, 1e-4f);
  // The track is now at 6 seconds, past the last key, so the root stays at that key's value of 4.
  state.Update(5.0f);
  Pose();
  EXPECT_NEAR(skeleton.FindBone("root")->x, 4.0f, 1e-4f);
}

TEST_F(AnimationStateTest, SlotAttachmentsSwitchAtTheirKeysAndColoursBlend) {
  state.SetAnimation(0, "blink", true);
  // Poses first, so the answer belongs to the current track time. A slot without an attachment
  // gives a null pointer, which is turned into a word that can be compared.
  auto shown = [&] {
    Pose();
    const Attachment* a = skeleton.AttachmentOf(*skeleton.FindSlot("arm"));
    return a ? a->name : std::string("(hidden)");
  };
  EXPECT_EQ(shown(), "arm");
  state.Update(0.25f);
  EXPECT_EQ(shown(), "arm");
  EXPECT_NEAR(skeleton.FindSlot("arm")->color.a, 0.25f, 1e-4f);
  state.Update(0.25f);
  EXPECT_EQ(shown(), "fist");
  // Track time 0.85, past the key that hides the slot.
  state.Update(0.35f);
  EXPECT_EQ(shown(), "(hidden)");
  state.Update(0.25f);  // looped round to 0.1
  EXPECT_EQ(shown(), "arm");
}

TEST_F(AnimationStateTest, APlayOnceCompletesOnceAndHoldsItsLastPose) {
  int own = 0, any = 0;
  TrackEntry* entry = state.SetAnimation(0, "wave", false);
  ASSERT_TRUE(entry);
  // The entry's own callback and the state-wide one must both fire. The entry's animation must
  // still be the track's current one while the callback runs.
  entry->onComplete = [&](TrackEntry& e) {
    ++own;
    EXPECT_EQ(&e.animation(), &state.GetCurrent(0)->animation());
  };
  state.onComplete = [&](TrackEntry&) { ++any; };
  Run(0.9f);
  EXPECT_EQ(own, 0);
  EXPECT_FALSE(state.GetCurrent(0)->isComplete());
  // Time runs on to 3.9 seconds, nearly three more lengths of the animation, and the count must
  // stay at one.
  Run(3.0f);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(any, 1);
  EXPECT_TRUE(state.GetCurrent(0)->isComplete());
  Pose();
  EXPECT_NEAR(ArmAngle(), 40.0f, 1e-4f);
}

TEST_F(AnimationStateTest, ALoopCompletesEveryTimeRoundAndWraps) {
  int completions = 0;
  state.SetAnimation(0, "wave", true)->onComplete = [&](TrackEntry&) { ++completions; };
  // The ends at 1 and 2 seconds count. The half second left over puts the arm halfway, at 20
  // degrees.
  Run(2.5f);
  EXPECT_EQ(completions, 2);
  Pose();
  EXPECT_NEAR(ArmAngle(), 20.0f, 1e-3f);
}

TEST_F(AnimationStateTest, HigherTracksOverrideWhatTheyKeyAndLeaveTheRest) {
  state.SetAnimation(0, "walk", true);
  state.SetAnimation(1, "raise", true);
  state.Update(1.0f);
  Pose();
  EXPECT_FLOAT_EQ(ArmAngle(), -90.0f) << "track 1 keys the arm";
  EXPECT_NEAR(skeleton.FindBone("root")->x, 2.0f, 1e-4f) << "track 0 still moves the root";
  // With the upper track gone, the value that track 0 has for the arm all along shows through
  // again.
  state.ClearTrack(1);
  Pose();
  EXPECT_FLOAT_EQ(ArmAngle(), 10.0f);
  state.ClearTracks();
  Pose();
  EXPECT_FLOAT_EQ(ArmAngle(), 0.0f);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ACallbackMayStartAnotherTrackOrClearEverything) {
  // One animation once on track 0, then another looping on track 1 when it completes.
  state.SetAnimation(0, "still", false)->onComplete = [&](TrackEntry&) { state.SetAnimation(1, "raise", true); };
  // "still" lasts 0.5 seconds, so four steps stop short of its end and the next two cross it.
  Run(0.4f);
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  Run(0.2f);
  ASSERT_NE(state.GetCurrent(1), nullptr);
  EXPECT_EQ(state.GetCurrent(1)->animation().name(), "raise");
  EXPECT_EQ(state.GetCurrent(0)->animation().name(), "still") << "a finished single play stays";

  // The callback removes the very entry that is reporting, and the other track too, while Update
  // is still at work on them.
  state.SetAnimation(0, "wave", true)->onComplete = [&](TrackEntry&) { state.ClearTracks(); };
  Run(1.1f);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, QueuedAnimationsFollowTheOneBefore) {
  state.SetAnimation(0, "wave", false);
  state.AddAnimation(0, "raise", true);
  state.Update(0.9f);
  EXPECT_EQ(state.GetCurrent(0)->animation().name(), "wave");
  state.Update(0.2f);
  ASSERT_EQ(state.GetCurrent(0)->animation().name(), "raise");
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.1f, 1e-4f) << "the overshoot carries over";

  // After a loop, the next entry waits for the end of the loop in progress.
  state.SetAnimation(0, "wave", true);
  // The loop is halfway through its second round, so the queued entry is due at 2.0 seconds: not
  // yet at 1.9, but reached at 2.1.
  state.Update(1.5f);
  state.AddAnimation(0, "still", false);
  state.Update(0.4f);
  EXPECT_EQ(state.GetCurrent(0)->animation().name(), "wave");
  state.Update(0.2f);
  EXPECT_EQ(state.GetCurrent(0)->animation().name(), "still");

  // On an empty track it waits out its delay, leaving the setup pose alone until then.
  state.AddAnimation(2, "raise", true, 0.5f);
  state.Update(0.3f);
  Pose();
  EXPECT_NEAR(ArmAngle(), 0.0f, 1e-4f);
  state.Update(0.3f);
  Pose();
  EXPECT_FLOAT_EQ(ArmAngle(), -90.0f);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksWarnAndChangeNothing) {
  state.SetAnimation(0, "wave", true);
  // Capture begins after the valid start above, so the four warnings belong to the four refused
  // calls.
  LogCapture log;
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "wave", true), nullptr);
  // MAX_TRACKS is a count, so as an index it is already one too far.
  EXPECT_EQ(state.SetAnimation(AnimationState::MAX_TRACKS, "wave", true), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"dance\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "tester"));
  EXPECT_EQ(state.GetCurrent(0)->animation().name(), "wave");
}

}  // namespace
}  // namespace ink
