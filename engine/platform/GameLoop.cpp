#include "engine/platform/GameLoop.h"

#include <SDL.h>

#include <memory>

#include "engine/core/FrameTimes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace ink {

int GameLoop::Run() {
  std::unique_ptr<Window> window;
  std::unique_ptr<EventPump> events;
  std::unique_ptr<Renderer> renderer;
  if (settings_.headless) {
    renderer = Renderer::CreateOffscreen(render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT);
  } else {
    window = std::make_unique<Window>();
    if (!window->isOpen()) return -1;
    renderer = Renderer::CreateForWindow(window->sdlWindow());
    if (!renderer) return -1;
    events = std::make_unique<EventPump>(*window);
  }
  Renderer::SetCurrent(renderer.get());
  int frames = 0;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!Application::isQuitRequested() && (settings_.maxFrames == 0 || frames < settings_.maxFrames)) {
    float dt = kHeadlessFrameTime;
    Uint64 now = SDL_GetPerformanceCounter();
    if (window) dt = static_cast<float>(now - last) / static_cast<float>(frequency);
    last = now;
    FrameTimes::BeginFrame();
    Input::BeginFrame();
    if (events) events->Poll();
    // A script counts frames at the rate the loop keeps: a measured time would make a wait's
    // length hang on its first frame's, and the first frame of a window measures next to nothing.
    if (automation_) automation_->BeforeFrame(window ? 1.0f / static_cast<float>(Application::targetFrameRate()) : dt);
    // Headless pixels are only read by screenshots: the frames they take are built and drawn
    // afresh, and the others build nothing at all.
    if (settings_.headless) renderer->SetDrawing(automation_ && automation_->capturePending());
    renderer->BeginFrame();
    SceneManager::Frame(dt);
    ++frames;
    if (automation_) {
      FrameTimes::Probe capture(FramePart::Present);
      automation_->AfterFrame(*renderer);
    }
    renderer->Present();
    if (afterFrame_) afterFrame_();
    FrameTimes::EndFrame();
    if (automation_ && automation_->finished()) break;
    if (window) {
      // Keep to the target frame rate without spinning a core.
      double budget = 1.0 / Application::targetFrameRate();
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  Renderer::SetCurrent(nullptr);
  return frames;
}

}  // namespace ink
