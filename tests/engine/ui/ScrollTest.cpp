#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

// A 600 x 600 viewport over a list 2000 canvas pixels tall, its top at the viewport's top.
class ScrollTest : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    RectTransform& view = Box(root(), "View", {}, {600, 600});
    view.gameObject().AddComponent<Image>().SetColor(Color::white().WithAlpha(0.0f));
    view.gameObject().AddComponent<RectMask>();
    content = &RectTransform::Create(view, "Content");
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 2000});
    button = &MakeButton(*content, "Level", {0, -100});
    button->GetComponent<RectTransform>()->SetAnchor(Anchor::Top);
    button->onClick.Subscribe([this] { ++clicks; });
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    Step();
    centre = ScreenCentre(view);
  }
  // Drags by `pixels` (screen, y down) over `frames` frames, starting at `from`.
  void Drag(Vector2 from, float pixels, int frames) {
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) PointerMove(from + Vector2(0, pixels * static_cast<float>(i) / frames));
    PointerUp(from + Vector2(0, pixels));
  }
  float y() const { return content->anchoredPosition().y; }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  Vector2 centre;
};

TEST_F(ScrollTest, AFlingGlidesOnSlowsDownAndComesToRest) {
  Drag(centre, -150, 5);  // a quick upward swipe: 300 canvas pixels in 5 frames
  float released = y();  // under the finger all the way, then one frame of glide
  EXPECT_GT(released, 300.0f);
  EXPECT_LT(released, 360.0f);
  EXPECT_GT(scroll->velocity().y, 1000.0f);
  StepSeconds(0.2f);
  EXPECT_GT(y(), released + 100.0f);  // inertia carries it on
  float before = scroll->velocity().y;
  StepSeconds(0.2f);
  EXPECT_LT(scroll->velocity().y, before);
  StepSeconds(6.0f);
  EXPECT_EQ(scroll->velocity(), Vector2{});
  float rest = y();
  EXPECT_GT(rest, released + 200.0f);
  EXPECT_LE(rest, 1400.0f);  // never past the end of the list
  StepSeconds(0.5f);
  EXPECT_EQ(y(), rest);
  EXPECT_EQ(clicks, 0);  // the drag began on the level button and took its press
}

TEST_F(ScrollTest, OverscrollSpringsBackAndAPressStopsTheGlide) {
  Drag(centre, 200, 10);  // pulled down past the top: rubber-banded, less than the finger
  float pulled = y();
  EXPECT_LT(pulled, -10.0f);
  EXPECT_GT(pulled, -400.0f);
  StepSeconds(1.0f);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->velocity(), Vector2{});

  // It glides while the game is paused (real time), until a press stops it.
  Time::SetTimeScale(0.0f);
  Drag(centre, -150, 5);
  StepSeconds(0.1f);
  float gliding = y();
  EXPECT_GT(gliding, 300.0f);
  PointerDown(centre);
  StepSeconds(0.3f);
  EXPECT_EQ(scroll->velocity(), Vector2{});
  EXPECT_NEAR(y(), gliding, 60.0f);
  PointerUp(centre);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace ink::ui
