/*
 * Holds the running tweens and steps them once a frame as a global system that Get creates on
 * first use. Ended decides for all methods which tweens still count, and ended ones stay in the
 * list until the sweep that closes AfterRoutines.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace ink {

TweenManager& TweenManager::Get() {
  if (auto* existing = SceneManager::GetGlobalSystem<TweenManager>()) return *existing;
  auto made = std::make_unique<TweenManager>();
  TweenManager& ref = *made;
  SceneManager::AddGlobalSystem(std::move(made));
  return ref;
}

void TweenManager::Add(std::shared_ptr<detail::TweenBase> tween) { tweens_.push_back(std::move(tween)); }

namespace {
// Nested tweens count as ended here because their sequence plays them.
bool Ended(const detail::TweenBase& t) { return t.killed || t.nested || t.completed() || t.TargetGone(); }
}  // namespace

int TweenManager::KillTarget(const Object& target, bool complete) {
  int killed = 0;
  for (auto& t : tweens_) {
    if (Ended(*t) || t->targetAddress() != &target) continue;
    if (complete) t->Complete();
    t->killed = true;
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !Ended(*t) && t->targetAddress() == &target; });
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !Ended(*t); }));
}

void TweenManager::AfterRoutines() {
  // Tweens made by a completion during this pass start stepping next frame.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied because a completion may add tweens and reallocate the vector; the copy keeps this
    // one alive through its step.
    std::shared_ptr<detail::TweenBase> t = tweens_[i];
    if (Ended(*t)) continue;
    t->Advance(t->timeMode == TimeMode::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime());
  }
  // Erased after the loop, so the indices above stay put while tweens are stepped.
  std::erase_if(tweens_, [](const auto& t) { return Ended(*t); });
}

void TweenManager::Clear() { tweens_.clear(); }

}  // namespace ink
