#include "engine/render/BandWorkers.h"

#include <algorithm>

#include "engine/core/CpuCount.h"

namespace ink {

namespace {

// Threads at most, the caller included: a frame has little more to share.
constexpr int MAX_THREADS = 8;

}  // namespace

BandWorkers& BandWorkers::Get() {
  static BandWorkers workers;
  return workers;
}

BandWorkers::BandWorkers() {
  // One thread per CPU the process may use: more would only take turns on the same cores.
  int extra = CpuCount::ForPool(MAX_THREADS) - 1;
  for (int i = 0; i < extra; ++i) threads_.emplace_back([this, i] { Loop(i + 1); });
}

BandWorkers::~BandWorkers() {
  stop_.store(true);
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void BandWorkers::Run(int tasks, const std::function<void(int)>& job) {
  tasks = std::clamp(tasks, 0, MAX_TASKS);
  if (tasks == 0) return;
  std::lock_guard<std::mutex> lock(runMutex_);
  job_ = &job;
  finished_.store(0, std::memory_order_relaxed);
  uint64_t round = ++lastRound_;
  current_.store(round << 16 | static_cast<uint64_t>(tasks), std::memory_order_release);
  if (tasks > 1) {
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_all();
  }
  Work(0, round, tasks);
  // Only tasks that a worker has taken are left: wait for them to be drawn.
  for (int done = finished_.load(std::memory_order_acquire); done < tasks;
       done = finished_.load(std::memory_order_acquire)) {
    finished_.wait(done, std::memory_order_acquire);
  }
  job_ = nullptr;
}

void BandWorkers::Work(int thread, uint64_t round, int tasks) {
  int n = count();
  for (int t = tasks * thread / n; t < tasks * (thread + 1) / n; ++t) TryRun(t, round, tasks);
  // The others' shares, each from its end, where its owner comes last.
  for (int k = 1; k < n; ++k) {
    int other = (thread + k) % n;
    for (int t = tasks * (other + 1) / n - 1; t >= tasks * other / n; --t) TryRun(t, round, tasks);
  }
}

bool BandWorkers::TryRun(int task, uint64_t round, int tasks) {
  // Once a round has ended every one of its tasks is marked with it (or a later round), so a
  // worker still holding an old round takes nothing.
  std::atomic<uint64_t>& mark = taken_[static_cast<size_t>(task)];
  uint64_t seen = mark.load(std::memory_order_relaxed);
  do {
    if (seen >= round) return false;
  } while (!mark.compare_exchange_weak(seen, round, std::memory_order_acq_rel, std::memory_order_relaxed));
  // The round cannot end before this task finishes, so its job is still the current one.
  (*job_)(task);
  if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == tasks) finished_.notify_one();
  return true;
}

void BandWorkers::Loop(int thread) {
  uint32_t seen = 0;
  while (true) {
    wake_.wait(seen, std::memory_order_acquire);
    seen = wake_.load(std::memory_order_acquire);
    if (stop_.load()) return;
    uint64_t current = current_.load(std::memory_order_acquire);
    Work(thread, current >> 16, static_cast<int>(current & 0xFFFF));
  }
}

}  // namespace ink
