#pragma once

#include <functional>
#include <map>

namespace ink {

// A list of listeners called in subscription order when the event is raised. Listeners may
// subscribe or unsubscribe others (or themselves) while it is raised. Main thread only.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for Unsubscribe.
  int Subscribe(Listener listener) {
    int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
  }
  void Unsubscribe(int id) { listeners_.erase(id); }
  void Raise(Args... args) {
    // Copy first: a listener may change the list.
    std::map<int, Listener> now = listeners_;
    for (auto& [id, listener] : now) {
      if (listeners_.contains(id)) listener(args...);
    }
  }
  bool empty() const { return listeners_.empty(); }
  int count() const { return static_cast<int>(listeners_.size()); }

 private:
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace ink
