#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace ink {

// The portrait game window on SDL2: opens at 540 x 960, resizable, high-DPI aware.
class Window {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether the window and its renderer were created; false logs why.
  bool isOpen() const { return window_ != nullptr && renderer_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // Clears to the paper colour and shows the frame.
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ink
