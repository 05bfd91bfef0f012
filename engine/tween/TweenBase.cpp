/*
 * Computes a tween's state from an absolute time: GoTo subtracts the delay, finds the loop and the
 * progress within it, then passes the eased progress to Apply. Advance and Complete both work
 * through GoTo.
 */
#include "engine/tween/TweenBase.h"

#include <cmath>
#include <limits>

namespace ink::detail {

void TweenBase::SetTarget(const Object& target) {
  target_ = target.lifetime();
  targetAddress_ = &target;
}

bool TweenBase::TargetGone() const {
  // A tween that was given no target cannot lose one.
  if (!targetAddress_) return false;
  auto life = target_.lock();
  return !life || !life->alive;
}

float TweenBase::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops < 1 ? 1 : loops);
}

void TweenBase::GoTo(float time) {
  elapsed_ = time;
  if (elapsed_ < delay) return;
  if (!started_) {
    started_ = true;
    OnBegin();
  }
  float t = elapsed_ - delay;
  int count = loops == 0 ? 1 : loops;
  bool finished = false;
  int loop = 0;
  float p = 1.0f;
  if (duration <= 0.0f) {
    finished = true;
    loop = count > 0 ? count - 1 : 0;
  } else if (count > 0 && t >= duration * static_cast<float>(count)) {
    finished = true;
    loop = count - 1;
  } else {
    // With duration 2 and three loops, t = 5 gives loop 2 and p = 0.5.
    loop = static_cast<int>(std::floor(t / duration));
    p = (t - static_cast<float>(loop) * duration) / duration;
  }
  // loop_ starts at -1, so the first loop is announced too, before Apply writes its value.
  if (loop != loop_) {
    loop_ = loop;
    OnLoop(loop);
  }
  // Odd loops run backwards, so two Yoyo loops finish at the starting value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
  Apply(EvaluateEase(ease, p));
  if (finished && !completed_) {
    completed_ = true;
    if (onComplete) onComplete();
  } else if (!finished) {
    completed_ = false;  // a sequence played back over this tween
  }
}

void TweenBase::Complete() {
  if (loops < 0) {
    float t = elapsed_ - delay;
    // With duration 2 and t = 5, the current loop ends at 6.
    float loopEnd = duration > 0.0f ? (std::floor(t / duration) + 1.0f) * duration : 0.0f;
    GoTo(delay + loopEnd);
    completed_ = true;
    if (onComplete) onComplete();
    return;
  }
  GoTo(TotalDuration());
}

}  // namespace ink::detail
