#pragma once

#include <functional>

namespace ink {

// Who calls the game's frames. The desktop calls them in a loop of its own and returns when it
// ends; the browser calls one per animation frame, so there Run returns at once and the run goes
// on after the caller has returned: whatever the frames use must not live on the caller's stack.
class MainLoop {
 public:
  // Plays one frame; false ends the loop.
  using Frame = std::function<bool()>;
  using Done = std::function<void()>;

  // Calls `frame` until it returns false, then `done`. `paced` keeps a loop of its own to
  // the target frame rate without spinning a core (the browser paces its own).
  static void Run(Frame frame, bool paced, Done done);
};

}  // namespace ink
