#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Check.h"
#include "engine/platform/sdk/MainThreadQueue.h"

namespace ink {

// The pending result of an asynchronous SDK request: done once with a value or with an error.
// Poll it from a routine (WaitUntil done{[t] { return t->isDone(); }}; co_await done;) or ask for a
// continuation. Made and held through std::shared_ptr. Any thread.
template <class T>
class SdkTask : public std::enable_shared_from_this<SdkTask<T>> {
 public:
  using Continuation = std::function<void(const SdkTask&)>;

  // A new pending task, held by shared pointer as continuations need.
  static std::shared_ptr<SdkTask> Make() { return std::make_shared<SdkTask>(); }

  bool isDone() const {
    std::lock_guard lock(mutex_);
    return done_;
  }
  // Done without an error.
  bool succeeded() const {
    std::lock_guard lock(mutex_);
    return done_ && error_.empty();
  }
  // The error's name; empty unless the task failed.
  std::string error() const {
    std::lock_guard lock(mutex_);
    return error_;
  }
  // The value; empty until the task succeeds.
  std::optional<T> result() const {
    std::lock_guard lock(mutex_);
    return value_;
  }

  // Runs `continuation` on the main thread at the first MainThreadQueue drain after the task is
  // done (the next drain when it already is).
  void OnDone(Continuation continuation) {
    std::unique_lock lock(mutex_);
    if (!done_) {
      continuations_.push_back(std::move(continuation));
      return;
    }
    lock.unlock();
    Hand(std::move(continuation));
  }

  // For the SDK: finish with a value.
  void Succeed(T value) { Finish(std::move(value), {}); }
  // For the SDK: finish with an error (a non-empty name).
  void Fail(std::string error) {
    INK_CHECK(!error.empty());
    Finish(std::nullopt, std::move(error));
  }

 private:
  void Finish(std::optional<T> value, std::string error) {
    std::vector<Continuation> waiting;
    {
      std::lock_guard lock(mutex_);
      INK_CHECK(!done_);
      done_ = true;
      value_ = std::move(value);
      error_ = std::move(error);
      waiting.swap(continuations_);
    }
    for (auto& c : waiting) Hand(std::move(c));
  }
  void Hand(Continuation continuation) {
    MainThreadQueue::Post([self = this->shared_from_this(), c = std::move(continuation)] { c(*self); });
  }

  mutable std::mutex mutex_;
  bool done_ = false;
  std::optional<T> value_;
  std::string error_;
  std::vector<Continuation> continuations_;
};

}  // namespace ink
