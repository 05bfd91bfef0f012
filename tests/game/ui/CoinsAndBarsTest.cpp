/*
 * Drives two small interface pieces on a bare canvas: a pooled coin flight and a bar that counts
 * up to a value. The fixture creates the canvas after the base set-up, and its helpers hang
 * objects under it and fill in the fields that the components read. Each test then starts a flight
 * or a count, steps time by fixed amounts and compares callbacks, positions, fill and text.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/UiSliderMenu.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

using ui::RectTransform;

class CoinsAndBarsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    canvas = &ui::Canvas::Create(scene());
  }
  RectTransform& Spot(const char* name, Vector2 at) {
    return RectTransform::Create(canvas->rectTransform(), name).SetAnchoredPosition(at);
  }
  CoinMoveController& Flight() {
    auto& layer = RectTransform::Create(canvas->rectTransform(), "Coins").Stretch();
    auto& flight = layer.gameObject().AddComponent<CoinMoveController>();
    // The coin is made under the parent passed in, which must carry a RectTransform because it is
    // dereferenced here.
    flight.coinPrefab = Prefab([](Scene&, Transform* parent) -> GameObject& {
      return RectTransform::Create(*parent->gameObject().GetComponent<RectTransform>(), "Coin").gameObject();
    });
    return flight;
  }
  UiSliderMenu& Bar() {
    RectTransform& rect = Spot("Bar", {0, 0});
    auto& bar = rect.gameObject().AddComponent<UiSliderMenu>();
    bar.filledSlider = &RectTransform::Create(rect, "Fill").gameObject().AddComponent<ui::Image>();
    bar.textDisplay = &RectTransform::Create(rect, "Text").gameObject().AddComponent<ui::Text>();
    return bar;
  }
  ui::Canvas* canvas = nullptr;
};

TEST_F(CoinsAndBarsTest, ASecondFlightCancelsOnlyTheFirstOnesEnd) {
  CoinMoveController& flight = Flight();
  RectTransform& from = Spot("From", {0, -400});
  RectTransform& to = Spot("To", {300, 800});
  int steps = 0, firstEnds = 0, secondEnds = 0;
  flight.CoinMoving(from, to, 0.2f, 0.6f, [&] { ++steps; }, [&] { ++firstEnds; });
  EXPECT_EQ(flight.listCoins.size(), 15u);
  StepSeconds(0.5f);
  // The second call comes before the first end callback has fired, which is why firstEnds can stay
  // at 0.
  flight.CoinMoving(from, to, 0.2f, 0.6f, [&] { ++steps; }, [&] { ++secondEnds; });
  EXPECT_EQ(flight.listCoins.size(), 15u) << "the pool is reused";
  // Long enough for both flights to land: 15 steps from each make the 30 expected below.
  StepSeconds(2.5f);
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_EQ(steps, 30) << "the first flight's coins still land";
  for (const auto& coin : flight.listCoins) {
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_NEAR((coin->position() - to.position()).magnitude(), 0.0f, 1e-3f);
  }
}

TEST_F(CoinsAndBarsTest, TheBarCountsUpOnlyWhileShown) {
  struct Case {
    int value, max;
    bool shown;
    float fill;
    const char* label;
  };
  // A hidden bar stays at 0/30, and a maximum of 0 must give an empty fill, not the result of a
  // division by zero.
  for (Case c : {Case{7, 30, true, 7.0f / 30.0f, "7/30"}, Case{7, 30, false, 0.0f, "0/30"},
                 Case{3, 0, true, 0.0f, "3/0"}}) {
    SCOPED_TRACE(c.label);
    UiSliderMenu& bar = Bar();
    bar.gameObject().SetActive(c.shown);
    bar.Init(c.value, c.max);
    StepSeconds(0.2f);
    // Midway the test rules out an overshoot only: for 7/30 the fill may not pass about 0.2334,
    // and it must settle at 0.2333 by 0.5 s.
    EXPECT_LT(bar.filledSlider->fillAmount(), c.fill + 1e-4f);
    StepSeconds(0.3f);
    EXPECT_NEAR(bar.filledSlider->fillAmount(), c.fill, 1e-4f);
    EXPECT_EQ(bar.textDisplay->text(), c.label);
  }
}

}  // namespace
}  // namespace ink
