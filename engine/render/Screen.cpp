/*
 * Holds the output size and derives from it the even scale and centring offsets that fit the
 * canvas inside.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"

namespace ink {

namespace {
int screenWidth = render::DEFAULT_TARGET_WIDTH;
int screenHeight = render::DEFAULT_TARGET_HEIGHT;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  // At least 1, so the scale stays above zero and ScreenToCanvas can invert the matrix.
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

float Screen::canvasScale() {
  return std::min(static_cast<float>(screenWidth) / render::CANVAS_WIDTH,
                  static_cast<float>(screenHeight) / render::CANVAS_HEIGHT);
}

Affine2D Screen::canvasToScreenMatrix() {
  float s = canvasScale();
  // Splits the spare room equally: 1080 x 2400 gives scale 1 and offsets 0 and 240.
  return {s, 0.0f, 0.0f, s, 0.5f * (static_cast<float>(screenWidth) - render::CANVAS_WIDTH * s),
          0.5f * (static_cast<float>(screenHeight) - render::CANVAS_HEIGHT * s)};
}

Vector2 Screen::CanvasToScreen(Vector2 canvas) { return canvasToScreenMatrix().Apply(canvas); }
Vector2 Screen::ScreenToCanvas(Vector2 screen) { return canvasToScreenMatrix().Inverse().Apply(screen); }

}  // namespace ink
