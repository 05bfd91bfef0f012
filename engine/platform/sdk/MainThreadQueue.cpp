/*
 * Keeps one process-wide list of work behind a mutex that is held only to add, swap out, clear or
 * count, and not while work runs.
 */
#include "engine/platform/sdk/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace ink {

namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

QueueState& State() {
  // Built on first use, so posting does not depend on the order of static initialization.
  static QueueState state;
  return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.work.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    // The batch runs with the lock released, so work can call Post without deadlocking; a Clear
    // from here on no longer reaches this batch.
    batch.swap(s.work);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("work handed to the main thread failed: {}", e.what());
    } catch (...) {
      Log::Error("work handed to the main thread failed with an unknown exception");
    }
  }
  return static_cast<int>(batch.size());
}

void MainThreadQueue::Clear() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.work.clear();
}

size_t MainThreadQueue::pendingCount() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  return s.work.size();
}

}  // namespace ink
