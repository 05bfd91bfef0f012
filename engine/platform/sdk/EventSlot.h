#pragma once

#include <mutex>
#include <utility>

namespace ink {

// The listeners a game registers for one group of SDK events (a struct of std::function members).
// Events fire on the SDK worker thread. A listener may set or clear the slot from inside a call;
// once Set or Clear returns on another thread, no call of the old listeners is running or will
// start, so a listener's owner can clear the slot and then go away. Any thread.
template <class Events>
class EventSlot {
 public:
  // Replaces the listeners.
  void Set(Events events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
  }
  // Drops every listener.
  void Clear() { Set(Events{}); }

  // Calls the listener in `member`, if one is set.
  template <class Fn, class... Args>
  void Fire(Fn Events::*member, Args&&... args) {
    std::lock_guard lock(mutex_);
    Fn listener = events_.*member;  // a copy, so the listener may replace itself
    if (listener) listener(std::forward<Args>(args)...);
  }

 private:
  std::recursive_mutex mutex_;
  Events events_;
};

}  // namespace ink
