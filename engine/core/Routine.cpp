/*
 * Turns each co_await in a routine into a wait record on its promise, which the scheduler reads to
 * decide when to resume. Also owns the coroutine frame until Release hands it over.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ink {

using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Rethrows to learn the exception's type. Returning normally lets the coroutine reach its final
// suspend, so it counts as done.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) noexcept {
  wait = {WaitKind::NextFrame, 0.0, Time::frameCount(), {}};
  return {};
}

// The deadline is fixed at the await: 0.5 seconds awaited at time 12 gives 12.5.
coro::suspend_always Routine::promise_type::await_transform(const WaitForSeconds& w) noexcept {
  wait = {WaitKind::ScaledTime, Time::timeAsDouble() + w.seconds, 0, {}};
  return {};
}

coro::suspend_always Routine::promise_type::await_transform(const WaitForSecondsRealtime& w) noexcept {
  wait = {WaitKind::RealTime, Time::unscaledTimeAsDouble() + w.seconds, 0, {}};
  return {};
}

coro::suspend_always Routine::promise_type::await_transform(const WaitForEndOfFrame&) noexcept {
  wait = {WaitKind::EndOfFrame, 0.0, 0, {}};
  return {};
}

coro::suspend_always Routine::promise_type::await_transform(const WaitForFixedUpdate&) noexcept {
  wait = {WaitKind::FixedUpdate, 0.0, 0, {}};
  return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitUntil& w) {
  wait = {WaitKind::Until, 0.0, 0, w.predicate};
  return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& routine) {
  Handle h = routine.Release();
  if (!h) return {true};
  h.resume();
  if (h.done()) {
    h.destroy();
    return {true};
  }
  // The promise now owns the nested frame and destroys it with itself. The Nested kind is never
  // ready; the scheduler steps the innermost routine instead.
  nested = h;
  wait = {WaitKind::Nested, 0.0, 0, {}};
  return {false};
}

}  // namespace ink
