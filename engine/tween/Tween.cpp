/*
 * Implements the handle as a thin layer over a shared TweenBase. Setters, Kill and IsActive go
 * through Live, which yields null once the tween is empty, killed, completed or without its
 * target, so late calls change nothing.
 */
#include "engine/tween/Tween.h"


namespace ink {

detail::TweenBase* Tween::Live() const {
  if (!core_ || core_->killed || core_->completed() || core_->TargetGone()) return nullptr;
  return core_.get();
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* t = Live()) t->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* t = Live()) {
    t->loops = count;
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* t = Live()) t->delay = seconds;
  return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  if (auto* t = Live()) t->timeMode = independentOfTimeScale ? TimeMode::Unscaled : TimeMode::Scaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto* t = Live()) t->onComplete = std::move(call);
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto* t = Live()) t->SetTarget(target);
  return *this;
}

Tween& Tween::From() {
  if (auto* t = Live()) t->MakeFrom();
  return *this;
}

void Tween::Kill(bool complete) {
  auto* t = Live();
  if (!t) return;
  // The tween already counts as completed when its callback runs, so a Kill from inside that
  // callback finds no live tween and returns.
  if (complete) t->Complete();
  t->killed = true;
}

bool Tween::IsActive() const { return Live() != nullptr; }

}  // namespace ink
