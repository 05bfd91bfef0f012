/*
 * Keeps delayed calls in a list, each with a due time on its own clock and a state shared with its
 * handle. Cancelling only sets a flag; Run does the removing and the calling.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ink {

namespace {
double Now(TimeMode mode) { return mode == TimeMode::Scaled ? Time::timeAsDouble() : Time::unscaledTimeAsDouble(); }
}  // namespace

InvokeHandle InvokeScheduler::Schedule(const Object& owner, float delaySeconds, TimeMode mode,
                                       std::function<void()> call) {
  auto state = std::make_shared<detail::InvokeState>();
  entries_.push_back({owner.lifetime(), &owner, Now(mode) + delaySeconds, mode, std::move(call), state});
  return InvokeHandle(state);
}

void InvokeScheduler::CancelAll(const Object& owner) {
  for (Entry& e : entries_) {
    if (e.ownerAddress == &owner) e.state->cancelled = true;
  }
}

void InvokeScheduler::Run() {
  // Take the due calls out first: a call may schedule or cancel others.
  std::vector<Entry> due;
  for (Entry& e : entries_) {
    auto owner = e.owner.lock();
    if (e.state->cancelled || !owner || !owner->alive) {
      e.state->done = true;
    } else if (Now(e.mode) >= e.due) {
      due.push_back(std::move(e));
      e.state = nullptr;
    }
  }
  // Done before the due calls run: the moved-out entries have a null state, which CancelAll would
  // dereference.
  std::erase_if(entries_, [](const Entry& e) { return !e.state || e.state->done; });
  for (Entry& e : due) {
    // Checked again because an earlier call in this batch may have cancelled this one or destroyed
    // its owner.
    auto owner = e.owner.lock();
    if (e.state->cancelled || !owner || !owner->alive) continue;
    e.state->done = true;
    e.call();
  }
}

}  // namespace ink
