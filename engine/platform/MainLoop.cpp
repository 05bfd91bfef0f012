/*
 * Calls the frames back to back on the caller's thread and, when paced, sleeps away the rest of
 * each frame's budget.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include "engine/platform/Application.h"

namespace ink {

void MainLoop::Run(Frame frame, bool paced, Done done) {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  while (true) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!frame()) break;
    if (paced) {
      double budget = 1.0 / Application::targetFrameRate();
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
      // At 60 frames per second, 6 ms spent leaves 10.67 ms, which the cast cuts to 10.
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  done();
}

}  // namespace ink
