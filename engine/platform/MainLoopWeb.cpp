// MainLoop for the web build: the browser calls the frames, one per animation frame.
#include <emscripten.h>

#include <utility>

#include "engine/platform/MainLoop.h"

namespace ink {

namespace {

struct Running {
  MainLoop::Frame frame;
  MainLoop::Done done;
};
Running running;

void Step() {
  if (running.frame()) return;
  emscripten_cancel_main_loop();
  // Taken out first: what `done` releases may own the loop's own state.
  Running ended = std::move(running);
  running = {};
  ended.done();
}

}  // namespace

void MainLoop::Run(Frame frame, bool /*paced*/, Done done) {
  running = {std::move(frame), std::move(done)};
  // 0 frames per second: the browser's own rate. Returns at once; the page keeps the runtime.
  emscripten_set_main_loop(Step, 0, 0);
}

}  // namespace ink
