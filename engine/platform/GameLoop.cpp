#include "engine/platform/GameLoop.h"

#include <SDL.h>

#include "engine/core/FrameTimes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Automation.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace ink {

GameLoop::GameLoop(Settings settings) : settings_(settings) {}

GameLoop::~GameLoop() = default;

void GameLoop::Start(Finished finished) {
  if (!Open()) {
    Close();
    finished(-1);
    return;
  }
  MainLoop::Run([this] { return Step(); }, window_ != nullptr, [this, finished = std::move(finished)] {
    Close();
    finished(frames_);
  });
}

bool GameLoop::Open() {
  if (settings_.headless) {
    renderer_ = Renderer::CreateOffscreen(render::DEFAULT_TARGET_WIDTH, render::DEFAULT_TARGET_HEIGHT);
  } else {
    window_ = std::make_unique<Window>();
    if (!window_->isOpen()) return false;
    renderer_ = Renderer::CreateForWindow(window_->sdlWindow());
    if (!renderer_) return false;
    events_ = std::make_unique<EventPump>(*window_);
  }
  Renderer::SetCurrent(renderer_.get());
  frames_ = 0;
  frequency_ = SDL_GetPerformanceFrequency();
  last_ = SDL_GetPerformanceCounter();
  return true;
}

bool GameLoop::Step() {
  if (Application::isQuitRequested() || (settings_.maxFrames != 0 && frames_ >= settings_.maxFrames)) return false;
  float dt = kHeadlessFrameTime;
  Uint64 now = SDL_GetPerformanceCounter();
  if (window_) dt = static_cast<float>(now - last_) / static_cast<float>(frequency_);
  last_ = now;
  FrameTimes::BeginFrame();
  Input::BeginFrame();
  if (events_) events_->Poll();
  // A script counts frames at the rate the loop keeps: a measured time would make a wait's
  // length hang on its first frame's, and the first frame of a window measures next to nothing.
  if (automation_) automation_->BeforeFrame(window_ ? 1.0f / static_cast<float>(Application::targetFrameRate()) : dt);
  // Headless pixels are only read by screenshots: the frames they take are built and drawn
  // afresh, and the others build nothing at all.
  if (settings_.headless) renderer_->SetDrawing(automation_ && automation_->capturePending());
  renderer_->BeginFrame();
  SceneManager::Frame(dt);
  ++frames_;
  if (automation_) {
    FrameTimes::Probe capture(FramePart::Present);
    automation_->AfterFrame(*renderer_);
  }
  renderer_->Present();
  if (afterFrame_) afterFrame_();
  FrameTimes::EndFrame();
  return !(automation_ && automation_->finished());
}

void GameLoop::Close() {
  Renderer::SetCurrent(nullptr);
  renderer_.reset();
  events_.reset();
  window_.reset();
}

}  // namespace ink
