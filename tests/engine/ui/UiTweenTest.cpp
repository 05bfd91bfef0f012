/*
 * Runs UI tweens on real components frame by frame and checks their values midway, at the end,
 * under a stopped clock and after a kill or a destroyed target. Each test starts its tweens first
 * and then advances time with StepSeconds, since the values are read back from the components and
 * not from the tweens.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class UiTweenTest : public test::UiScene {};

TEST_F(UiTweenTest, FadesMovesAndFillsReachTheirEnds) {
  RectTransform& row = Box(root(), "Row", {1080, 0}, {400, 100});
  auto& group = row.gameObject().AddComponent<CanvasGroup>();
  auto& image = row.gameObject().AddComponent<Image>();
  auto& label = Box(row, "Label", {}, {400, 100}).gameObject().AddComponent<Text>();
  group.SetAlpha(0.0f);
  image.SetFill(FillMethod::Radial360).SetFillAmount(1.0f);
  UiTweens::Fade(group, 1.0f, 0.2f);
  UiTweens::Fade(label, 0.25f, 0.2f);
  UiTweens::ColorTo(image, Color::red(), 0.2f);
  // Linear easing makes the midway value easy to work out: after 0.15 of 0.3 s, x has gone from
  // 1080 to 540. The fill has then used 0.15 of 0.4 s, which leaves 1 - 0.375 = 0.625.
  UiTweens::AnchorPosX(row, 0.0f, 0.3f).SetEase(Ease::Linear);
  // Runs beside the x tween on the same anchored position. The end value (0, -900) shows that
  // neither axis overwrites the other.
  UiTweens::AnchorPosY(row, -900.0f, 0.3f);
  UiTweens::FillAmount(image, 0.0f, 0.4f).SetEase(Ease::Linear);
  StepSeconds(0.15f);
  EXPECT_NEAR(row.anchoredPosition().x, 540.0f, 1.0f);
  EXPECT_NEAR(image.fillAmount(), 0.625f, 0.01f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(label.alpha(), 0.25f);
  EXPECT_EQ(image.color(), Color::red());
  EXPECT_EQ(row.anchoredPosition(), Vector2(0.0f, -900.0f));
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  UiTweens::FillAmount(image, 2.0f, 0.1f);  // the image clamps what the tween gives it
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(UiTweenTest, UnscaledTweensPlayWhileThePauseFreezesTheRest) {
  RectTransform& menu = Box(root(), "Menu", {1080, 0}, {100, 100});
  auto& menuGroup = menu.gameObject().AddComponent<CanvasGroup>();
  RectTransform& hud = Box(root(), "Hud", {0, 0}, {100, 100});
  auto& clock = hud.gameObject().AddComponent<Image>();
  menuGroup.SetAlpha(0.0f);
  Time::SetTimeScale(0.0f);
  UiTweens::Fade(menuGroup, 1.0f, 0.2f).SetUpdate(true);
  UiTweens::AnchorPosX(menu, 0.0f, 0.3f).SetUpdate(true);
  // Without SetUpdate(true) this tween follows scaled time, so at time scale 0 it gains nothing
  // while the two above finish.
  UiTweens::FillAmount(clock, 0.0f, 0.5f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(menuGroup.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(menu.anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(clock.fillAmount(), 1.0f);  // frozen
  Time::SetTimeScale(1.0f);
  // 0.6 s covers the whole 0.5 s duration, because none of it was used up during the pause.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(clock.fillAmount(), 0.0f);
}

TEST_F(UiTweenTest, KillingByComponentStopsItsTweensAndADestroyedTargetEndsSilently) {
  RectTransform& star = Box(root(), "Star", {0, 0}, {100, 100});
  auto& image = star.gameObject().AddComponent<Image>();
  // Loops without end, so the final count of zero active tweens can hold only if the kill below
  // removed it.
  UiTweens::AnchorPosY(star, 8.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  Tweens::Scale(star.transform(), 0.0f, 1.0f);
  UiTweens::Fade(image, 0.0f, 1.0f);
  StepSeconds(0.2f);
  EXPECT_TRUE(Tweens::IsTweening(star));
  // The two are the vertical move and the scale; the fade on the image stays alive.
  EXPECT_EQ(UiTweens::KillPlacement(star), 2);
  Vector2 stopped = star.anchoredPosition();
  StepSeconds(0.2f);
  EXPECT_EQ(star.anchoredPosition(), stopped);
  EXPECT_TRUE(Tweens::IsTweening(image));  // its colour is not placement
  // The fade has run 0.4 of its 1 s here, so it is destroyed in mid-play and the next second
  // passes its planned end.
  scene().Destroy(star.gameObject());
  StepSeconds(1.0f);  // the fade's target is gone: no call reaches it
  EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

}  // namespace
}  // namespace ink::ui
