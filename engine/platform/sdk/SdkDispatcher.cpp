/*
 * Runs delayed tasks in order of due time against a clock that only Advance moves. Post fills a
 * priority queue; Run on the worker, or Pump on the caller when there is no thread, empties it
 * through RunNext, which releases the mutex around each task. In lockstep mode pumping_ sets the
 * worker going and idle_ tells the main thread that it has finished. One mutex guards the clock,
 * the queue and the flags.
 */
#include "engine/platform/sdk/SdkDispatcher.h"

#include <exception>

#include "engine/core/Check.h"
#include "engine/core/CpuCount.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/MainThreadQueue.h"

namespace ink {

SdkDispatcher::SdkDispatcher(Mode mode, Threading threading) : mode_(mode), threading_(threading) {
  if (threading_ == Threading::Worker) worker_ = std::thread([this] { Run(); });
}

SdkDispatcher::Threading SdkDispatcher::DefaultThreading() {
  return CpuCount::CanStartThreads() ? Threading::Worker : Threading::Caller;
}

SdkDispatcher::~SdkDispatcher() { Stop(); }

void SdkDispatcher::Post(double delaySeconds, std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    // With now_ at 2.0, a delay of 0.5 is due at 2.5 and a delay of -1 at 2.0. The order number
    // settles ties, which a heap alone leaves unordered.
    tasks_.push({now_ + (delaySeconds > 0.0 ? delaySeconds : 0.0), nextOrder_++, std::move(task)});
  }
  // Lockstep needs no wake-up here, since its worker waits for pumping_ and not for due tasks.
  if (mode_ == Mode::Free) wake_.notify_one();
}

void SdkDispatcher::PostToMain(std::function<void()> work) {
  MainThreadQueue::Post([alive = std::weak_ptr<char>(alive_), work = std::move(work)] {
    if (alive.lock()) work();
  });
}

void SdkDispatcher::Advance(double seconds) {
  INK_CHECK(!isWorkerThread());
  std::unique_lock lock(mutex_);
  if (seconds > 0.0) now_ += seconds;
  if (mode_ == Mode::Lockstep || threading_ == Threading::Caller) {
    Pump(lock);
  } else {
    lock.unlock();
    wake_.notify_one();
  }
}

void SdkDispatcher::WaitUntilIdle() {
  INK_CHECK(!isWorkerThread());
  std::unique_lock lock(mutex_);
  Pump(lock);
}

void SdkDispatcher::Pump(std::unique_lock<std::mutex>& lock) {
  if (stopped_) return;
  if (threading_ == Threading::Caller) {
    while (!stopped_ && HasDueTask()) RunNext(lock);
    return;
  }
  // In lockstep the worker only runs while pumping, so with nothing due there is nothing to wait for.
  if (mode_ == Mode::Lockstep && !HasDueTask()) return;
  if (mode_ == Mode::Lockstep) pumping_ = true;
  wake_.notify_one();
  // Waiting gives up the lock so the worker can take it. Lockstep ends when the worker clears
  // pumping_, free mode when nothing runs or is due.
  idle_.wait(lock, [this] { return stopped_ || (!pumping_ && !running_ && !(mode_ == Mode::Free && HasDueTask())); });
}

void SdkDispatcher::Stop() {
  decltype(tasks_) dropped;  // destroyed outside the lock: a task's captures may post again
  {
    std::lock_guard lock(mutex_);
    // A task that calls Stop cannot join its own thread, which stays joinable; a later call from
    // another thread gets past this test and joins it.
    if (stopped_ && !worker_.joinable()) return;
    stopped_ = true;
    dropped.swap(tasks_);
  }
  wake_.notify_all();
  idle_.notify_all();
  if (worker_.joinable() && !isWorkerThread()) worker_.join();
}

double SdkDispatcher::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

size_t SdkDispatcher::pendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

// Reads the queue and the clock, so the caller must hold mutex_.
bool SdkDispatcher::HasDueTask() const { return !tasks_.empty() && tasks_.top().due <= now_; }

void SdkDispatcher::RunNext(std::unique_lock<std::mutex>& lock) {
  // priority_queue::top is const; the task is moved out just before it is popped.
  Task task = std::move(const_cast<Task&>(tasks_.top()));
  tasks_.pop();
  // Marks a task that has left the queue but not finished, so a waiter does not take an empty
  // queue for idle.
  running_ = true;
  lock.unlock();
  try {
    task.run();
  } catch (const std::exception& e) {
    Log::Error("an SDK callback failed: {}", e.what());
  } catch (...) {
    Log::Error("an SDK callback failed with an unknown exception");
  }
  task.run = nullptr;  // whatever the task holds goes on the thread that ran it, outside the lock
  lock.lock();
  running_ = false;
}

void SdkDispatcher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopped_ || (mode_ == Mode::Lockstep ? pumping_ : HasDueTask()); });
    if (stopped_) break;
    // Tasks posted without delay by a running task are due too, so a lockstep pump runs them
    // before it ends.
    if (!HasDueTask()) {
      pumping_ = false;
      idle_.notify_all();
      continue;
    }
    RunNext(lock);
    if (mode_ == Mode::Free && !HasDueTask()) idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}

}  // namespace ink
