#pragma once

#include "engine/math/Vector2.h"

struct SDL_Window;

namespace ink {

// The portrait game window on SDL2: opens at 540 x 960 points, resizable, high-DPI aware (its
// drawable may have more pixels than points). Drawing into it is the Renderer's job.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether the window was created; false logs why.
  bool isOpen() const { return window_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  // Drawable pixels per window point, on each axis (2 on a typical high-DPI screen).
  Vector2 pixelsPerPoint() const;

 private:
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace ink
