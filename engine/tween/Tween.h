#pragma once

#include <functional>
#include <memory>

#include "engine/core/InvokeScheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBase.h"

namespace ink {

class Object;

// A handle to a running tween. Setters return the handle so a tween reads in one line:
//   Tweens::Scale(icon, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete([&] { ... });
// Settings are meant to be given right after the tween is made. A handle whose tween has ended
// (completed, killed, or its target destroyed) does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenBase> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // `count` loops (-1: forever), each restarting or going back and forth.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Unscaled time: the tween plays while the game is paused.
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& OnComplete(std::function<void()> call);
  // Kill-by-target and the end-when-destroyed rule use this object.
  Tween& SetTarget(const Object& target);
  // Plays from the end value given to the tween to the value it has now (set at once).
  Tween& From();

  // Stops it where it is; with `complete`, jumps to the end first (running its completion).
  void Kill(bool complete = false);
  bool IsActive() const;

  const std::shared_ptr<detail::TweenBase>& core() const { return core_; }

 private:
  detail::TweenBase* Live() const;
  std::shared_ptr<detail::TweenBase> core_;
};

}  // namespace ink
