/*
 * Plays two keyframed clips on a small clock panel and checks the animated values, the events
 * raised and the state left at the end. `SetUp` builds the panel, both clips and the listeners,
 * which write clip events and clip ends into one list, so a test can compare their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class AnimatorTest : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    clock = &Box(root(), "Clock", {}, {200, 200});
    Box(*clock, "Icon", {}, {80, 80}).gameObject().AddComponent<CanvasGroup>();
    animator = &clock->gameObject().AddComponent<Animator>();
    // Scale rises to 1.2 at 0.1 s and is back at 1 by 0.3 s. The event sits on the peak and
    // arrives in `heard` as "peak7".
    AnimatorClip pulse("trigger");
    pulse.Track(AnimatorProperty::Scale).Key(0, {1, 1, 1}).Key(0.1f, {1.2f, 1.2f, 1}).Key(0.3f, {1, 1, 1});
    pulse.Event(0.1f, "peak", 7);
    animator->AddClip(pulse);
    AnimatorClip close("Close");
    close.parameter = "Close";
    close.deactivateAtEnd = true;
    // The track names a child of the animated object, and alpha is carried in the first component
    // of each key.
    close.Track(AnimatorProperty::Alpha, "Icon").Key(0, {1, 0, 0}).Key(0.2f, {0, 0, 0}, Ease::Linear);
    animator->AddClip(close);
    animator->onEvent.Subscribe(
        [this](const std::string& name, int value) { heard.push_back(name + std::to_string(value)); });
    animator->onClipEnd.Subscribe([this](const std::string& name) { heard.push_back("end " + name); });
  }
  float scale() const { return clock->transform().localScale().x; }

  RectTransform* clock = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ATriggerPlaysItsPulseAndATriggerAgainRestartsIt) {
  animator->SetTrigger("trigger");
  StepSeconds(0.1f);
  EXPECT_NEAR(scale(), 1.2f, 0.01f);
  StepSeconds(0.1f);
  EXPECT_LT(scale(), 1.2f);
  EXPECT_GT(scale(), 1.0f);
  animator->SetTrigger("trigger");  // once per second on the clock: each restarts the pulse
  EXPECT_EQ(animator->currentClip(), "trigger");
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(animator->isPlaying());
  // Two peaks but one end: the run cut short by the second trigger reports no end.
  EXPECT_EQ(heard, (std::vector<std::string>{"peak7", "peak7", "end trigger"}));

  LogCapture log;
  animator->SetTrigger("shoot");
  // No clip answers to this name; repeating it must not add a second warning.
  animator->SetTrigger("shoot");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, ABooleanPlaysItsClipOnceWhenItChangesAndCanCloseThePanel) {
  auto* icon = clock->transform().GetChild(0)->gameObject().GetComponent<CanvasGroup>();
  animator->SetBool("Close", true);
  animator->SetBool("Close", true);  // no change: not restarted
  StepSeconds(0.1f);
  EXPECT_NEAR(icon->alpha(), 0.5f, 0.02f);
  EXPECT_TRUE(animator->GetBool("Close"));
  // At 0.3 s the 0.2 s clip is over, and `deactivateAtEnd` has switched off the whole clock, not
  // just the faded icon.
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(icon->alpha(), 0.0f);
  EXPECT_FALSE(clock->gameObject().activeSelf());
  EXPECT_EQ(heard, (std::vector<std::string>{"end Close"}));

  // Disabled, it stops where it is; a default clip starts whenever it is enabled again.
  clock->gameObject().SetActive(true);
  // The animator is already enabled here, so it is switched off and on to start the default clip.
  // Stopping 0.05 s in leaves the scale between 1 and 1.2, where a reset or continued play would
  // show.
  animator->SetDefaultClip("trigger");
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  StepSeconds(0.05f);
  animator->SetEnabled(false);
  float stopped = scale();
  StepSeconds(0.3f);
  EXPECT_GT(stopped, 1.0f);
  EXPECT_FLOAT_EQ(scale(), stopped);
}

}  // namespace
}  // namespace ink::ui
