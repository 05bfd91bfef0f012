#pragma once

#include <memory>

namespace ink {

namespace detail {
struct InvokeState {
  bool cancelled = false;
  bool done = false;
};
}  // namespace detail

// A delayed call that can be cancelled before it runs. Copies share the same call.
class InvokeHandle {
 public:
  InvokeHandle() = default;
  explicit InvokeHandle(std::shared_ptr<detail::InvokeState> state) : state_(std::move(state)) {}

  void Cancel() const {
    if (state_) state_->cancelled = true;
  }
  // The call is still waiting to run.
  bool IsPending() const { return state_ && !state_->cancelled && !state_->done; }

 private:
  std::shared_ptr<detail::InvokeState> state_;
};

}  // namespace ink
