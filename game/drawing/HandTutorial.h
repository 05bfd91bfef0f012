#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Spline.h"

namespace ink {

class Transform;

// The pointing hand of the first level: it traces the hint's curve over and over (1.5 s along
// it, a rest at its end, a shrink out of sight, then again from the start) until it is stopped.
class HandTutorial final : public Behaviour {
 public:
  static constexpr float kTraceSeconds = 1.5f;
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr float kHiddenSeconds = 1.0f;  // from the start of the shrink

  // The hand's own scale, remembered when a tutorial starts.
  Vector3 scale{1.0f, 1.0f, 1.0f};

  // Shows the hand tracing `spline`, whose points are in `parentTrans`'s space.
  void StartTutorial(const Spline& spline, Transform& parentTrans);
  void StopHand();
  bool IsTracing() const { return gameObject().activeSelf(); }

 private:
  Routine MovingHand();
  void PlaceAt(float progress);

  Spline spline_;
  Ref<Transform> parent_;
  bool running_ = false;
};

}  // namespace ink
