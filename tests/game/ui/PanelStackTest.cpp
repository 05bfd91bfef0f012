/*
 * Tests the popup stack and the message and rating popups without building the full game scene.
 * The fixture creates a canvas, a panel controller and a hub, and the tests add panels or build
 * the real popups under that canvas. Panels are shown through the hub and taken off through the
 * controller, so the two share one stack whose top is the latest panel shown. The raw pointers
 * refer to components that live in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/SLSystem.h"
#include "game/scenes/MessageScreens.h"
#include "game/ui/MessagePool.h"
#include "game/ui/RateMessage.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class PanelStackTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    canvas = &ui::Canvas::Create(scene());
    panels = &scene().CreateGameObject("Panels").AddComponent<UiPanelController>();
    hub = &scene().CreateGameObject("Hub").AddComponent<UiController>();
  }
  UiPanel& Panel(const char* name) {
    auto& rect = ui::RectTransform::Create(canvas->rectTransform(), name);
    // Panels start hidden, so one that is active later was made so by the code under test.
    rect.gameObject().SetActive(false);
    return rect.gameObject().AddComponent<UiPanel>();
  }
  MessagePool& Pool() { return MessageScreens::BuildPool(canvas->rectTransform()); }
  ui::Canvas* canvas = nullptr;
  UiPanelController* panels = nullptr;
  UiController* hub = nullptr;
};

TEST_F(PanelStackTest, BackHidesTheTopAndRevealsTheOneBelow) {
  UiPanel& a = Panel("A");
  UiPanel& b = Panel("B");
  hub->ShowPanel(a, true);
  hub->ShowPanel(b, true);
  // Hidden by hand, so that going back has to activate it again and not merely uncover it.
  a.gameObject().SetActive(false);
  panels->BackPanel();
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_TRUE(a.gameObject().activeSelf()) << "shown again because it was hidden";
  EXPECT_EQ(panels->GetLastPopup(), &a);
  // Removing the last entry leaves the stack empty, and the top is then reported as null.
  panels->DeleteLastPopup();
  EXPECT_EQ(panels->GetLastPopup(), nullptr);
  panels->BackPanel();  // empty: nothing happens
  hub->ShowPanel(a, true);
  hub->ShowPanel(b, true);
  panels->ClearPanel();
  EXPECT_FALSE(a.gameObject().activeSelf() || b.gameObject().activeSelf());
  EXPECT_TRUE(panels->stack().empty());
}

TEST_F(PanelStackTest, MessagesReusePopupsOnlyOnceTheyAreClosed) {
  MessagePool& pool = Pool();
  int answered = 0;
  pool.RequestMessage("Coin not enough!!", [&] { ++answered; });
  // The empty callback is deliberate: pressing OK on this popup must simply close it and leave the
  // counter alone.
  pool.RequestMessage("Keep playing to unlock", {});
  ASSERT_EQ(pool.popups().size(), 2u) << "two at once need two popups";
  UiMessage* first = pool.popups()[0].get();
  EXPECT_EQ(first->mainText->text(), "Coin not enough!!");
  // They are closed in reverse order, yet the next request takes the popup at index 0: the choice
  // does not follow the order of closing.
  pool.popups()[1]->OkOnClick();
  first->OkOnClick();
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  pool.RequestMessage("Thanks for your review!", {});
  EXPECT_EQ(pool.popups().size(), 2u);
  EXPECT_TRUE(first->gameObject().activeSelf()) << "the first one is reused";
}

TEST_F(PanelStackTest, AMessageFadesInWhileTheGameIsPaused) {
  MessagePool& pool = Pool();
  Time::SetTimeScale(0.0f);
  pool.RequestMessage("Paused?", {});
  // The time scale is 0, so the fade can reach its final alpha only if it runs on unscaled time.
  StepSeconds(0.3f);
  EXPECT_NEAR(pool.popups()[0]->background->alpha(), UiMessage::kBackdropAlpha, 1e-4f);
  pool.popups()[0]->Callback2OnInvoke();  // no second action: it just closes
  EXPECT_FALSE(pool.popups()[0]->gameObject().activeSelf());
}

TEST_F(PanelStackTest, RatingStarsFillAndEitherAnswerMarksThePlayerAsked) {
  RateMessage& rate = MessageScreens::BuildRate(canvas->rectTransform());
  // This fixture has no scene layout to wire the hub, so the rating popup is assigned before
  // ShowRateUi uses it.
  hub->rateUi = &rate;
  hub->ShowRateUi();
  // The argument is the number of stars to fill: 0 leaves all of them empty and 5 fills the whole
  // row.
  rate.StarOnClick(0);
  for (auto& star : rate.starTouch) EXPECT_EQ(star->sprite(), rate.nonStar);
  rate.StarOnClick(5);
  for (auto& star : rate.starTouch) EXPECT_EQ(star->sprite(), rate.star);
  rate.LaterRate();
  EXPECT_FALSE(rate.gameObject().activeSelf());
  EXPECT_TRUE(SLSystem::IsShowRate());
}

}  // namespace
}  // namespace ink
