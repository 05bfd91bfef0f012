#pragma once

#include <functional>
#include <utility>

#include "engine/core/CoroutineSupport.h"
#include "engine/core/YieldInstructions.h"

namespace ink {

namespace detail {

enum class WaitKind : unsigned char { None, NextFrame, ScaledTime, RealTime, EndOfFrame, FixedUpdate, Until, Nested };

// What a suspended routine waits for; written when it suspends, read by the scheduler.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;  // game or real time to reach, for timed waits
  int frame = 0;       // frame of suspension, for NextFrame
  std::function<bool()> predicate;
};

}  // namespace detail

// A resumable routine: a C++20 coroutine stepped once per frame by the scene it was started in.
// Write one as a member returning Routine and start it with Behaviour::StartCoroutine:
//
//   Routine Blink() {
//     co_await WaitFor::Seconds(0.2f);
//     co_await NextFrame{};
//     co_await OtherRoutine();  // runs nested; this one resumes when it ends
//   }
//
// A routine runs at once up to its first wait. It belongs to the behaviour that started it and
// stops when that behaviour's object is deactivated or destroyed; a routine stopped while it runs
// ends at its next wait. An exception that escapes a routine is logged and ends it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineWait wait;
    coro::coroutine_handle<promise_type> nested;  // owned: the routine this one waits on

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
      if (nested) nested.destroy();
    }

    Routine get_return_object() noexcept {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    coro::suspend_always await_transform(NextFrame) noexcept;
    coro::suspend_always await_transform(const WaitForSeconds& w) noexcept;
    coro::suspend_always await_transform(const WaitForSecondsRealtime& w) noexcept;
    coro::suspend_always await_transform(const WaitForEndOfFrame&) noexcept;
    coro::suspend_always await_transform(const WaitForFixedUpdate&) noexcept;
    coro::suspend_always await_transform(WaitUntil& w);  // an lvalue only: see WaitUntil
    // A nested routine runs at once; the caller suspends only if it did not finish.
    struct NestedAwaiter {
      bool finished;
      bool await_ready() const noexcept { return finished; }
      void await_suspend(coro::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    NestedAwaiter await_transform(Routine&& routine);
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to whoever runs it.
  Handle Release() noexcept { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace ink
