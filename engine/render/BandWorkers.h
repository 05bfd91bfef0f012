#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ink {

// The rasterizer's worker threads, shared by every frame. A frame is cut into tasks (bands of
// rows). Each thread, the caller included, first takes the tasks of its own share, the same from
// frame to frame so its rows stay in its cache, then takes over tasks left in the others' shares:
// a worker that wakes late on a busy machine leaves its share to the others instead of holding
// up the frame, and the caller waits only for tasks already being drawn. Internal to the
// rasterizer.
class BandWorkers {
 public:
  static constexpr int MAX_TASKS = 256;

  static BandWorkers& Get();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;
  ~BandWorkers();

  // Threads that draw at once, the caller included.
  int count() const { return static_cast<int>(threads_.size()) + 1; }
  // Runs job(task) once for every task in [0, tasks) (at most MAX_TASKS) and returns when all have
  // finished. One frame at a time: a second caller waits for the first.
  void Run(int tasks, const std::function<void(int)>& job);

 private:
  BandWorkers();
  void Loop(int thread);
  // Takes and runs the tasks of round `round` that are still free: this thread's share first.
  void Work(int thread, uint64_t round, int tasks);
  bool TryRun(int task, uint64_t round, int tasks);

  std::vector<std::thread> threads_;
  std::mutex runMutex_;
  const std::function<void(int)>* job_ = nullptr;
  uint64_t lastRound_ = 0;
  // The current round in the high bits and its task count in the low 16.
  std::atomic<uint64_t> current_{0};
  // The last round each task was taken in, so a task is taken once per round.
  std::array<std::atomic<uint64_t>, MAX_TASKS> taken_{};
  std::atomic<int> finished_{0};
  std::atomic<uint32_t> wake_{0};  // what sleeping workers wait on
  std::atomic<bool> stop_{false};
};

}  // namespace ink
