/*
 * Runs the SkeletonAnimation component in a headless scene, from fields set by name to the pose
 * after some stepped seconds. The fixture puts the test skeleton into the shared library, where
 * the component finds it as "tester", and empties the library afterwards so that nothing leaks
 * into other tests. Character builds a ready component playing "wave", whose arm angle of 40
 * degrees per second shows how much time has reached it.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/TestSkeleton.h"
#include "tests/support/HeadlessScene.h"

namespace ink {
namespace {

class SkeletonAnimationTest : public test::HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    SkeletonLibrary::Shared().Add(test::TestSkeletonData());
  }
  void TearDown() override {
    SkeletonLibrary::Shared().Clear();
    HeadlessScene::TearDown();
  }

  // A skeleton set up as a level file would: data by name, skin and starting animation.
  SkeletonAnimation& Character(bool unscaled = false) {
    // Held until the function returns, after the fields are filled in. The component must be built
    // from those fields by then: the first test finds it valid without stepping the scene.
    Scene::Batch batch(scene());
    GameObject& o = scene().CreateGameObject("character");
    auto& anim = o.AddComponent<SkeletonAnimation>();
    anim.skeletonData = "tester";
    anim.initialSkinName = "wizard";
    anim.animationName = "wave";
    anim.unscaledTime = unscaled;
    return anim;
  }
  static float ArmAngle(SkeletonAnimation& a) { return a.skeleton()->FindBone("arm")->rotation - 90.0f; }
};

TEST_F(SkeletonAnimationTest, BuildsFromItsFieldsAndAnimatesOnGameTime) {
  SkeletonAnimation& anim = Character();
  ASSERT_TRUE(anim.isValid());
  EXPECT_EQ(anim.skeleton()->skin()->name(), "wizard");
  EXPECT_EQ(anim.state()->GetCurrent(0)->animation().name(), "wave");
  StepSeconds(0.5f);
  // Half a second of "wave" is 20 degrees. The same figure after the pause shows that no time got
  // through.
  EXPECT_NEAR(ArmAngle(anim), 20.0f, 0.01f);
  Time::SetTimeScale(0.0f);  // paused: the world's skeletons stand still
  StepSeconds(0.25f);
  EXPECT_NEAR(ArmAngle(anim), 20.0f, 0.01f);
}

TEST_F(SkeletonAnimationTest, ScreenSkeletonsAnimateOverAPausedGame) {
  SkeletonAnimation& anim = Character(true);
  // The component's own speed still counts on unscaled time: 0.25 seconds at double speed is 0.5
  // seconds of "wave", or 20 degrees.
  anim.timeScale = 2.0f;
  Time::SetTimeScale(0.0f);
  StepSeconds(0.25f);
  EXPECT_NEAR(ArmAngle(anim), 20.0f, 0.01f);
}

TEST_F(SkeletonAnimationTest, ReinitialisingWithANewInitialSkinRedressesAndRestarts) {
  SkeletonAnimation& anim = Character();
  // A second track gives the rebuild something to drop, as "raise" is not among the starting
  // fields.
  anim.SetAnimation(1, "raise", true);
  StepSeconds(0.5f);
  // How a character re-dresses when the player picks another skin.
  anim.SetSkin("default");
  anim.initialSkinName = "default";
  anim.Initialize(true);
  // The default look is held as no skin at all, so null is the right answer here.
  EXPECT_EQ(anim.skeleton()->skin(), nullptr);
  EXPECT_EQ(anim.state()->GetCurrent(1), nullptr) << "the old tracks are gone";
  EXPECT_NEAR(ArmAngle(anim), 0.0f, 0.01f) << "posed at once, back at the start";
  anim.Initialize(false);  // already built: nothing happens
  EXPECT_EQ(anim.state()->GetCurrent(0)->trackTime(), 0.0f);
}

TEST_F(SkeletonAnimationTest, ACallbackMayReinitialiseItsOwnSkeleton) {
  SkeletonAnimation& anim = Character();
  // The callback rebuilds the component while its old state is still reporting the completion.
  // "still" ends at 0.5 seconds, within the step below, and the rebuild goes back to the animation
  // named in the fields.
  anim.SetAnimation(0, "still", false)->onComplete = [&](TrackEntry&) { anim.Initialize(true); };
  StepSeconds(0.6f);
  EXPECT_EQ(anim.state()->GetCurrent(0)->animation().name(), "wave");
}

TEST_F(SkeletonAnimationTest, WithoutDataItWarnsAndKeepsRunning) {
  // Made before the component, so that warnings given while it is being added count too.
  LogCapture log;
  GameObject& o = scene().CreateGameObject("ghost");
  auto& anim = o.AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(anim.isValid());
  EXPECT_EQ(anim.SetAnimation(0, "wave", true), nullptr);
  EXPECT_FALSE(anim.SetSkin("wizard"));
  Step(3);
  // Two for the whole sequence. A warning on each of the three steps would already exceed that.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ghost\""));
}

}  // namespace
}  // namespace ink
