/*
 * Places tweens and calls at start times in seconds, then plays them by turning the sequence's own
 * progress back into a time. Each addition stretches duration to cover its end, while cursor_ and
 * lastStart_ track where Append and Join go.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

namespace ink::detail {

void SequenceTween::Add(Entry entry, float length) {
  // An endless tween adds no length, since an infinite duration would break the timeline's
  // arithmetic.
  float end = entry.start + (std::isfinite(length) ? length : 0.0f);
  entries_.push_back(std::move(entry));
  duration = std::max(duration, end);
}

void SequenceTween::Append(std::shared_ptr<TweenBase> tween) {
  // The length is read once, here, so a delay or loop count changed later does not shift what
  // follows.
  float length = tween->TotalDuration();
  lastStart_ = cursor_;
  cursor_ += std::isfinite(length) ? length : 0.0f;
  Add({std::move(tween), {}, lastStart_}, length);
}

void SequenceTween::Join(std::shared_ptr<TweenBase> tween) {
  float length = tween->TotalDuration();
  // After appending 1 second and joining 2, both start at 0 and the next Append starts at 2.
  cursor_ = std::max(cursor_, lastStart_ + (std::isfinite(length) ? length : 0.0f));
  Add({std::move(tween), {}, lastStart_}, length);
}

void SequenceTween::Insert(float at, std::shared_ptr<TweenBase> tween) {
  float length = tween->TotalDuration();
  Add({std::move(tween), {}, at}, length);
}

void SequenceTween::AppendInterval(float seconds) {
  cursor_ += seconds;
  duration = std::max(duration, cursor_);
}

void SequenceTween::AppendCallback(std::function<void()> call) { Add({nullptr, std::move(call), cursor_}, 0.0f); }

void SequenceTween::InsertCallback(float at, std::function<void()> call) { Add({nullptr, std::move(call), at}, 0.0f); }

void SequenceTween::OnLoop(int /*loop*/) {
  // Lets the calls fire again in the new loop.
  for (Entry& e : entries_) e.called = false;
}

void SequenceTween::Apply(float p) {
  float time = p * duration;
  for (Entry& e : entries_) {
    if (e.tween) {
      if (e.tween->killed || e.tween->TargetGone()) continue;
      // A started tween is still driven when the timeline runs back past its start, held at time
      // 0.
      if (time >= e.start || e.tween->started()) e.tween->GoTo(std::max(0.0f, time - e.start));
    } else if (!e.called && time >= e.start) {
      e.called = true;
      if (e.call) e.call();
    }
  }
}

}  // namespace ink::detail
