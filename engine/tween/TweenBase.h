#pragma once

#include <functional>
#include <memory>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace ink {

enum class LoopType { Restart, Yoyo };

namespace detail {

// One running animation of a value over time (or a sequence of them). Evaluated by absolute
// time since it was made, delay included, so sequences can place it anywhere on their timeline.
class TweenBase {
 public:
  TweenBase() = default;
  TweenBase(const TweenBase&) = delete;
  TweenBase& operator=(const TweenBase&) = delete;
  virtual ~TweenBase() = default;

  // One loop, seconds (the delay and the loops come on top).
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  TimeMode timeMode = TimeMode::Scaled;
  bool killed = false;
  bool nested = false;  // belongs to a sequence, which plays it
  std::function<void()> onComplete;

  void SetTarget(const Object& target);
  const Object* targetAddress() const { return targetAddress_; }
  // The target was destroyed: the tween ends without another call.
  bool TargetGone() const;
  bool completed() const { return completed_; }
  bool started() const { return started_; }
  float elapsed() const { return elapsed_; }
  // Delay plus every loop; infinite for endless loops.
  float TotalDuration() const;

  // Moves to `time` seconds after the tween was made and writes the value there.
  void GoTo(float time);
  void Advance(float dt) { GoTo(elapsed_ + dt); }
  // Jumps to the end of the last loop (endless tweens: the end of the current loop).
  void Complete();
  // Plays from the end value to the value it has now; only value tweens can (a sequence ignores it).
  virtual void MakeFrom() {}

 protected:
  // When the delay is over: capture where the value starts.
  virtual void OnBegin() {}
  // A new loop begins (index from 0).
  virtual void OnLoop(int /*loop*/) {}
  // Writes the value at eased progress `p` of the current loop.
  virtual void Apply(float p) = 0;

 private:
  std::weak_ptr<detail::Lifetime> target_;
  const Object* targetAddress_ = nullptr;
  float elapsed_ = 0.0f;
  int loop_ = -1;
  bool started_ = false;
  bool completed_ = false;
};

}  // namespace detail
}  // namespace ink
