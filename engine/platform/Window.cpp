/*
 * Opens the SDL window and undoes just as much as was set up. `videoStarted_` and `window_` record
 * how far the constructor got, so the destructor also works after a failure at either step.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/RenderSettings.h"

namespace ink {

Window::Window() {
  // One finger at a time: the game reads the first touch itself and wants no mouse echoes of it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("cannot start the display: {}", SDL_GetError());
    return;
  }
  videoStarted_ = true;
  window_ = SDL_CreateWindow(appinfo::kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Log::Error("cannot open the window: {}", SDL_GetError());
}

Window::~Window() {
  // The window goes first, while the video subsystem it depends on is still running.
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Divides the renderer's output size by the window's size: 1080 x 1920 pixels over 540 x 960
// points gives 2 on each axis. Without a window, a renderer or positive sizes it answers one,
// which also avoids dividing by zero.
Vector2 Window::pixelsPerPoint() const {
  if (!window_) return Vector2::one();
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_Renderer* renderer = SDL_GetRenderer(window_);
  if (renderer) SDL_GetRendererOutputSize(renderer, &pw, &ph);
  if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return Vector2::one();
  return {static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)};
}

}  // namespace ink
