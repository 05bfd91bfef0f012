#include "engine/platform/GameLoop.h"

#include <SDL.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace ink {

int GameLoop::Run() {
  std::unique_ptr<Window> window;
  if (!settings_.headless) {
    window = std::make_unique<Window>();
    if (!window->isOpen()) return 0;
  }
  int frames = 0;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!Application::isQuitRequested() && (settings_.maxFrames == 0 || frames < settings_.maxFrames)) {
    float dt = kHeadlessFrameTime;
    if (window) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Application::Quit();
      }
      Uint64 now = SDL_GetPerformanceCounter();
      dt = static_cast<float>(now - last) / static_cast<float>(frequency);
      last = now;
    }
    SceneManager::Frame(dt);
    ++frames;
    if (window) window->Present();
    if (afterFrame_) afterFrame_();
    if (window) {
      // Keep to the target frame rate without spinning a core.
      double budget = 1.0 / Application::targetFrameRate();
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  return frames;
}

}  // namespace ink
