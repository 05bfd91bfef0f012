#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace ink {

// The SDK stand-ins' worker thread: a queue of tasks, each due at a time of the SDK clock, run one
// at a time on one thread of its own, as real SDKs run their callbacks off the frame loop.
//
// The SDK clock only moves when the main thread calls Advance with the frame's unscaled time, so
// latencies follow the frames and a test steps them without sleeping. Tasks due at the same time
// run in the order they were posted.
class SdkDispatcher {
 public:
  enum class Mode {
    // Tasks run only inside Advance, which returns once every due task has run: a headless run
    // with a given seed repeats exactly. Callbacks still run on the worker thread.
    Lockstep,
    // Tasks run as soon as they are due, alongside the frame, as on a device.
    Free,
  };

  enum class Threading {
    // One worker thread of its own runs the tasks.
    Worker,
    // No thread (a web build without threads): Advance and WaitUntilIdle run the due tasks on
    // the caller, in the same order; in free mode a task waits for the next of them.
    Caller,
  };

  // Threading defaults to a worker wherever the platform can start threads.
  explicit SdkDispatcher(Mode mode, Threading threading = DefaultThreading());
  ~SdkDispatcher();
  SdkDispatcher(const SdkDispatcher&) = delete;
  SdkDispatcher& operator=(const SdkDispatcher&) = delete;

  // Queues a task to run on the worker thread `delaySeconds` of SDK clock from now (negative
  // counts as 0). Any thread, tasks included. Ignored once stopped.
  void Post(double delaySeconds, std::function<void()> task);
  // Queues work for the main thread's next MainThreadQueue drain; it is dropped if this
  // dispatcher is destroyed first, so it may safely use the services that own it. Any thread.
  void PostToMain(std::function<void()> work);
  // Moves the SDK clock on by `seconds` of unscaled time (negative counts as 0). Main thread only,
  // never from a task. In lockstep mode returns once every task now due has run.
  void Advance(double seconds);
  // Returns once no due task waits or runs. Main thread only, never from a task.
  void WaitUntilIdle();
  // Stops the worker after the task it runs now; queued tasks are dropped. Idempotent.
  void Stop();

  // SDK-clock seconds since start-up. Any thread.
  double now() const;
  // Lockstep or free, fixed at construction.
  Mode mode() const { return mode_; }
  static Threading DefaultThreading();

  // Whether the caller runs on the worker thread.
  bool isWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }
  // Tasks queued and not yet run, due or not.
  size_t pendingCount() const;

 private:
  struct Task {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  struct Later {
    bool operator()(const Task& a, const Task& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };

  void Run();
  bool HasDueTask() const;
  // Takes the next due task off the queue and runs it with the lock released.
  void RunNext(std::unique_lock<std::mutex>& lock);
  // Waits until the worker has nothing due; in lockstep mode first tells it to run.
  void Pump(std::unique_lock<std::mutex>& lock);

  const Mode mode_;
  const Threading threading_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::priority_queue<Task, std::vector<Task>, Later> tasks_;
  double now_ = 0.0;
  uint64_t nextOrder_ = 0;
  bool pumping_ = false;
  bool running_ = false;
  bool stopped_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  std::thread worker_;
};

}  // namespace ink
