#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/TweenBase.h"

namespace ink {

// Plays every tween of the run, once per frame after routines (a global system of the scene
// manager, added on first use). Scaled tweens follow Time::deltaTime, unscaled ones real time.
class TweenManager final : public SceneSystem {
 public:
  // The run's manager, made and registered with the scene manager on first use.
  static TweenManager& Get();

  void Add(std::shared_ptr<detail::TweenBase> tween);
  // Stops every tween whose target is `target`; with `complete`, each jumps to its end first.
  int KillTarget(const Object& target, bool complete = false);
  bool IsTweening(const Object& target) const;
  int activeCount() const;
  // Steps every tween by the frame's time.
  void AfterRoutines() override;
  // Ends every tween at once without a call (tests, shutdown).
  void Clear();

 private:
  std::vector<std::shared_ptr<detail::TweenBase>> tweens_;
};

}  // namespace ink
