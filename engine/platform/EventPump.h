#pragma once

#include <cstdint>

namespace ink {

class Window;

// Turns the window's SDL events into the game's: quitting, pause and focus (Application), and the
// pointer (Input) from the mouse and the first finger. Main thread only.
class EventPump {
 public:
  explicit EventPump(const Window& window) : window_(window) {}
  // Handles every event waiting; call once per frame after Input::BeginFrame.
  void Poll();

 private:
  const Window& window_;
  int64_t finger_ = -1;  // the finger the pointer follows, or -1
};

}  // namespace ink
