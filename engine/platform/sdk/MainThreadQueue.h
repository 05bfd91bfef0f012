#pragma once

#include <cstddef>
#include <functional>

namespace ink {

// Work handed from other threads (SDK callbacks) to the main thread. Post from any thread; the
// frame driver drains the queue once per frame (Sdk::Update does it).
class MainThreadQueue {
 public:
  // Queues work to run on the main thread at the next Drain. Any thread.
  static void Post(std::function<void()> work);
  // Runs, in the order posted, the work queued before this call; work posted while draining
  // waits for the next drain. A throwing piece of work is logged as an error and the rest run.
  // Main thread only. Returns how many ran.
  static int Drain();
  // Drops everything queued (tests, shutdown). Any thread.
  static void Clear();
  // Work queued and not yet run. Any thread.
  static size_t pendingCount();
};

}  // namespace ink
