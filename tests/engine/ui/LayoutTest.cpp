#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class LayoutTest : public test::UiScene {
 protected:
  // The screen point of a fraction of the object's rectangle ((0, 1): its top left).
  static Vector2 ScreenPoint(const RectTransform& r, Vector2 fraction) {
    Rect rect = r.rect();
    return r.localToScreenMatrix().Apply({rect.x + fraction.x * rect.width, rect.y + fraction.y * rect.height});
  }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenEdgesAtEveryAspectRatio) {
  RectTransform& bar = RectTransform::Create(root(), "TopBar");
  bar.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 200}).SetAnchoredPosition({0, -40});
  RectTransform& corner = RectTransform::Create(root(), "Corner");
  corner.SetAnchor(Anchor::BottomRight).SetPivot({1, 0}).SetSize({100, 100}).SetAnchoredPosition({-20, 30});
  RectTransform& panel = RectTransform::Create(root(), "Panel").Stretch(50, 300, 50, 300);
  RectTransform& label = RectTransform::Create(panel, "Label");
  label.SetAnchor(Anchor::TopLeft).SetPivot({0, 1}).SetSize({80, 40}).SetAnchoredPosition({10, -10});

  struct Case {
    int width, height;
    Vector2 canvasSize;
  };
  // 9:16, a taller phone (9:19.5) and a 3:4 tablet; the layout is built once and follows.
  const Case cases[] = {{540, 960, {1080, 1920}}, {540, 1170, {1080, 2340}}, {720, 960, {1440, 1920}}};
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Step();
    float s = 0.5f, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    ExpectNear(root().rect().size(), c.canvasSize, "canvas size");
    ExpectNear(ScreenPoint(bar, {0, 1}), {0, 40 * s}, "bar top left");
    ExpectNear(ScreenPoint(bar, {1, 0}), {w, 240 * s}, "bar bottom right");
    ExpectNear(ScreenPoint(corner, {1, 0}), {w - 20 * s, h - 30 * s}, "corner");
    ExpectNear(ScreenPoint(panel, {0, 1}), {50 * s, 300 * s}, "panel top left");
    ExpectNear(ScreenPoint(panel, {1, 0}), {w - 50 * s, h - 300 * s}, "panel bottom right");
    ExpectNear(ScreenPoint(label, {0, 1}), {60 * s, 310 * s}, "label in the panel");
    ExpectNear(label.anchoredPosition(), {10, -10}, "label keeps its anchored position");
  }
}

TEST_F(LayoutTest, UiObjectsHaveWorldPositionsThatCoinsCanFlyBetween) {
  // The game's camera: 100 canvas pixels per world unit, the canvas centred on the camera.
  Camera* camera = scene().FindObjectOfType<Camera>();
  camera->transform().SetPosition({2.0f, -1.0f, -10.0f});
  Step();
  EXPECT_NEAR(canvas->canvasPixelsPerUnit(), 100.0f, 1e-3f);
  RectTransform& from = Box(root(), "From", {-300, 500}, {80, 80});
  RectTransform& to = RectTransform::Create(root(), "To");
  to.SetAnchor(Anchor::TopRight).SetAnchoredPosition({-100, -100});
  Vector3 start = from.position();
  EXPECT_NEAR(start.x, -1.0f, 1e-4f);
  EXPECT_NEAR(start.y, 4.0f, 1e-4f);
  EXPECT_NEAR(to.position().x, 2.0f + 4.4f, 1e-4f);
  EXPECT_NEAR(to.position().y, -1.0f + 8.6f, 1e-4f);

  // A coin placed at a world position and moved by world-unit tweens keeps its layout in step.
  RectTransform& coin = Box(root(), "Coin", {0, 0}, {60, 60});
  coin.SetPosition(start + Vector3(1.5f, 0.0f, 0.0f));
  EXPECT_NEAR(coin.anchoredPosition().x, -150.0f, 1e-3f);
  EXPECT_NEAR(coin.anchoredPosition().y, 500.0f, 1e-3f);
  Tweens::Move(coin.transform(), to.position(), 0.5f).SetEase(Ease::Linear);
  StepSeconds(0.25f);
  EXPECT_NEAR(coin.anchoredPosition().x, (-150.0f + 440.0f) * 0.5f, 2.0f);
  StepSeconds(0.3f);
  EXPECT_NEAR(coin.anchoredPosition().x, 440.0f, 1e-2f);
  EXPECT_NEAR(coin.anchoredPosition().y, 860.0f, 1e-2f);
  // Laying it out again (a new size, new anchors) starts from where the tween left it.
  coin.SetSize({30, 30});
  EXPECT_NEAR(coin.position().x, to.position().x, 1e-4f);
}

}  // namespace
}  // namespace ink::ui
