#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/progress/SLSystem.h"
#include "game/scenes/UiKit.h"
#include "tests/game/services/AdsFixture.h"

namespace ink {
namespace {

// Frames drawn off screen, as a headless run draws them, with a button of the game under the ad.
class TestAdOverlayTest : public test::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Renderer::SetCurrent(renderer.get());
    Build();
    auto& canvas = *scene().FindObjectOfType<ui::Canvas>();
    UiKit::Button(canvas.rectTransform(), "Play", "PLAY", {0, 0}, {400, 160}, UiKit::Palette::Green(),
                  UiKit::Palette::DarkGreen())
        .onClick.Subscribe([this] { ++clicks; });
  }
  Image Frame() {
    renderer->BeginFrame();
    Step();
    return renderer->Capture();
  }
  // A press and a release a frame later at a canvas point, as a finger, the mouse or a script does.
  void Tap(Vector2 canvasPoint) {
    Vector2 at = Screen::CanvasToScreen(canvasPoint);
    Input::BeginFrame();
    Input::PressPointer(at);
    Frame();
    Input::BeginFrame();
    Input::ReleasePointer(at);
    Frame();
  }
  // The colour of the frame at a canvas point.
  Color At(const Image& frame, Vector2 canvasPoint) {
    Vector2 p = Screen::CanvasToScreen(canvasPoint);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
  }

  std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(540, 960);
  int clicks = 0;
};

constexpr Vector2 kBackdrop{60.0f, 1700.0f};  // beside the card, above the banner
constexpr Vector2 kButton{540.0f, 960.0f};     // the game's button, under the ad's card

TEST_F(TestAdOverlayTest, TheTestAdCoversTheGameAndTakesEveryPressUntilItsCloseButtonIsPressed) {
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(manager().currentLoadedInterstitialCtr); }, 3.0f));
  EXPECT_TRUE(Near(At(Frame(), kBackdrop), render::PAPER));
  SLSystem::SetPLevel(5);
  MasterAdsController::countGame = 2;
  ASSERT_TRUE(facade().ShowInterstitialAd());
  Image shown = Frame();
  ASSERT_TRUE(Showing(AdFormat::Interstitial));
  EXPECT_TRUE(Near(At(shown, kBackdrop), UiKit::Palette::DeepBlue()));
  EXPECT_TRUE(Near(At(shown, {200, 700}), UiKit::Palette::Cream())) << "the card";
  EXPECT_TRUE(Near(At(shown, TestAdScreen::closeButtonRect().center()), UiKit::Palette::DeepBlue()))
      << "no close button during the countdown";

  Tap(kButton);
  EXPECT_EQ(clicks, 0) << "the game sees nothing while the ad shows";
  ASSERT_TRUE(StepUntil([&] { return sdk().screen().view()->closeAvailable; }, 6.0f));
  Image closable = Frame();
  EXPECT_TRUE(Near(At(closable, TestAdScreen::closeButtonRect().center() + Vector2(30, 0)), UiKit::Palette::Red()));

  Tap(TestAdScreen::closeButtonRect().center());
  EXPECT_FALSE(sdk().screen().isShowing());
  EXPECT_EQ(clicks, 0) << "the press that closed the ad is not the game's either";
  Image after = Frame();
  EXPECT_TRUE(Near(At(after, kBackdrop), render::PAPER));
  EXPECT_TRUE(Near(At(after, {150, 1790}), UiKit::Palette::Yellow())) << "the banner at the bottom";
  Tap(kButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ink
