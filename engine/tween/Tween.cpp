#include "engine/tween/Tween.h"

#include "engine/tween/ValueTween.h"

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

Tween& Tween::OnUpdate(std::function<void()> call) {
  if (auto* t = Live()) t->onUpdate = std::move(call);
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto* t = Live()) t->SetTarget(target);
  return *this;
}

template <class T>
static bool TryFrom(detail::TweenBase* t) {
  if (auto* v = dynamic_cast<detail::ValueTween<T>*>(t)) {
    v->MakeFrom();
    return true;
  }
  return false;
}

template <class T>
static bool TryRelative(detail::TweenBase* t) {
  if (auto* v = dynamic_cast<detail::ValueTween<T>*>(t)) {
    v->MakeRelative();
    return true;
  }
  return false;
}

Tween& Tween::From() {
  if (auto* t = Live()) (void)(TryFrom<float>(t) || TryFrom<Vector2>(t) || TryFrom<Vector3>(t) || TryFrom<Color>(t));
  return *this;
}

Tween& Tween::SetRelative() {
  if (auto* t = Live()) {
    (void)(TryRelative<float>(t) || TryRelative<Vector2>(t) || TryRelative<Vector3>(t) || TryRelative<Color>(t));
  }
  return *this;
}

void Tween::Kill(bool complete) {
  auto* t = Live();
  if (!t) return;
  if (complete) t->Complete();
  t->killed = true;
}

void Tween::Complete() {
  if (auto* t = Live()) t->Complete();
}

void Tween::Pause() {
  if (auto* t = Live()) t->paused = true;
}

void Tween::Play() {
  if (auto* t = Live()) t->paused = false;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  auto* t = Live();
  return t && !t->paused;
}

float Tween::Duration() const { return core_ ? core_->TotalDuration() : 0.0f; }

}  // namespace ink
