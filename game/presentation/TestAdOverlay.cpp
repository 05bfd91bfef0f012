/*
 * Draws what the local ad SDK is showing and lets that SDK see presses before the game does.
 * Install sets up both halves; from then on Render rebuilds one draw list per frame from the SDK's
 * state, through a tessellator bound to that list. Shapes are given in canvas pixels with a
 * matrix, while text, outlines and strokes are converted to screen pixels by hand. No ad state is
 * kept here.
 */
#include "game/presentation/TestAdOverlay.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/FrameTimes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "game/scenes/UiKit.h"

namespace ink {

namespace {

// The card in the middle of a full-screen test ad, and the text on it, in canvas pixels.
constexpr Rect kCard{120.0f, 600.0f, 840.0f, 720.0f};
constexpr float kCardRadius = 56.0f;
constexpr float kOutline = 8.0f;
constexpr float kTitleSize = 120.0f;
constexpr float kLineSize = 64.0f;
constexpr float kBannerTextSize = 40.0f;

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::AppOpen: return "App open";
    case AdFormat::Banner: return "Banner";
  }
  return "";
}

// What the line under the format says.
std::string StatusLine(const TestAdView& view) {
  // The order matters: a granted reward is announced even when the ad can already be closed.
  if (view.rewardGranted) return "Reward granted";
  if (view.closeAvailable) return "Tap X to close";
  // Rounding up keeps the count from reaching 0 while time is left: 4.2 seconds reads 5 and 0.3
  // reads 1.
  auto seconds = static_cast<int>(std::ceil(view.secondsLeft));
  return fmt::format("{} {}", view.format == AdFormat::Rewarded ? "Reward in" : "Closes in", seconds);
}

void Text(Tessellator& t, const std::string& text, float canvasSize, Vector2 canvasAt, Color color) {
  TextCache::Draw(t, text, canvasSize * Screen::canvasScale(), Screen::CanvasToScreen(canvasAt), color);
}

}  // namespace

void TestAdOverlay::Install() {
  // The registered overlay also marks the pointer filter as set, so a repeated call leaves both
  // alone.
  if (SceneManager::GetGlobalSystem<TestAdOverlay>()) return;
  SceneManager::AddGlobalSystem(std::make_unique<TestAdOverlay>());
  Input::PointerFilter filter;
  filter.takesPress = [](Vector2 screen) {
    // Looked up on each press instead of captured, so the filter holds no pointer to an SDK that
    // may be gone. Without one, the press is not taken.
    Sdk* sdk = Sdk::instance();
    return sdk && sdk->Tap(Screen::ScreenToCanvas(screen));
  };
  filter.blocks = [] {
    Sdk* sdk = Sdk::instance();
    return sdk && sdk->blocksInput();
  };
  Input::SetPointerFilter(std::move(filter));
}

void TestAdOverlay::Render() {
  Renderer* renderer = Renderer::current();
  Sdk* sdk = Sdk::instance();
  if (!renderer || !renderer->drawing() || !sdk) return;
  FrameTimes::Probe probe(FramePart::Build);
  // The list is a member and outlives the frame, so the shapes of the last one have to go first.
  list_.Clear();
  // The banner goes in before the full-screen ad, which then covers it when both are showing.
  if (auto banner = sdk->ads().bannerRect()) DrawBanner(*banner);
  if (const auto& view = sdk->screen().view()) DrawFullScreen(*view);
  if (list_.vertexCount() > 0) renderer->Submit(list_);
}

void TestAdOverlay::DrawFullScreen(const TestAdView& view) {
  // The whole target, letterbox bands included: nothing of the game shows through.
  Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // This rectangle is already in screen pixels, hence the identity matrix; the canvas matrix would
  // scale it a second time.
  tessellator_.DrawRoundedRect(Affine2D::Identity(), screen, 0.0f, UiKit::Palette::DeepBlue());
  Affine2D canvas = Screen::canvasToScreenMatrix();
  float outline = kOutline * Screen::canvasScale();
  tessellator_.DrawRoundedRect(canvas, kCard, kCardRadius, UiKit::Palette::Cream(), render::INK, outline);
  Vector2 centre = kCard.center();
  Text(tessellator_, "TEST AD", kTitleSize, {centre.x, kCard.y + 140.0f}, UiKit::Palette::Blue());
  Text(tessellator_, FormatName(view.format), kLineSize, {centre.x, centre.y}, render::INK);
  Color status = view.rewardGranted ? UiKit::Palette::DarkGreen() : UiKit::Palette::DarkOrange();
  Text(tessellator_, StatusLine(view), kLineSize, {centre.x, kCard.yMax() - 140.0f}, status);
  if (view.closeAvailable) DrawCloseButton();
}

void TestAdOverlay::DrawCloseButton() {
  Affine2D canvas = Screen::canvasToScreenMatrix();
  Rect button = TestAdScreen::closeButtonRect();
  float radius = button.width * 0.5f;
  float outline = kOutline * Screen::canvasScale();
  tessellator_.DrawRoundedRect(canvas, button, radius, UiKit::Palette::Red(), render::INK, outline);
  Vector2 c = button.center();
  float arm = button.width * 0.22f;
  // Strokes take no matrix, so their end points are converted here. On a button 100 wide, each arm
  // reaches 22 canvas pixels sideways and 22 up or down from the centre.
  const Vector2 down[] = {Screen::CanvasToScreen({c.x - arm, c.y - arm}), Screen::CanvasToScreen({c.x + arm, c.y + arm})};
  const Vector2 up[] = {Screen::CanvasToScreen({c.x - arm, c.y + arm}), Screen::CanvasToScreen({c.x + arm, c.y - arm})};
  tessellator_.StrokePath(down, 2.0f * outline, Color::white());
  tessellator_.StrokePath(up, 2.0f * outline, Color::white());
}

void TestAdOverlay::DrawBanner(const Rect& canvasRect) {
  Affine2D canvas = Screen::canvasToScreenMatrix();
  float outline = 0.5f * kOutline * Screen::canvasScale();
  tessellator_.DrawRoundedRect(canvas, canvasRect, 0.0f, UiKit::Palette::Yellow(), render::INK, outline);
  Text(tessellator_, "TEST AD - Banner", kBannerTextSize, canvasRect.center(), render::INK);
}

}  // namespace ink
