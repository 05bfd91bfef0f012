/*
 * Moves a hand along a copy of the given spline in an endless coroutine. StartTutorial may be
 * called while a trace is running: it ends the old coroutine and tween before starting anew, and
 * StopHand ends both and hides the object.
 */
#include "game/drawing/HandTutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WaitFor.h"
#include "engine/tween/Tweens.h"
#include "game/level_objects/SplineExtension.h"

namespace ink {

void HandTutorial::StartTutorial(const Spline& spline, Transform& parentTrans) {
  gameObject().SetActive(true);
  // While running, the hand may be partly shrunk, so its scale is read only from a stopped state.
  if (!running_) scale = transform().localScale();
  StopAllCoroutines();
  Tweens::Kill(transform());
  transform().SetLocalScale(scale);
  spline_ = spline;
  parent_ = &parentTrans;
  running_ = true;
  StartCoroutine(MovingHand());
}

void HandTutorial::StopHand() {
  StopAllCoroutines();
  Tweens::Kill(transform());
  // A hand stopped mid-shrink comes back at its own size next time.
  if (running_) transform().SetLocalScale(scale);
  running_ = false;
  gameObject().SetActive(false);
}

void HandTutorial::PlaceAt(float progress) {
  Transform* parent = parent_.get();
  if (!parent) return;
  Vector2 p = SplineExtension::GetPoint(spline_, *parent, progress);
  transform().SetPosition({p.x, p.y, 0.0f});
}

Routine HandTutorial::MovingHand() {
  for (;;) {
    float progress = 0.0f;
    do {
      PlaceAt(progress);
      // A frame of 0.15 s advances the hand by a tenth of the curve.
      progress += Time::deltaTime() / kTraceSeconds;
      co_await NextFrame{};
    } while (progress < 1.0f);
    co_await WaitFor::Seconds(kRestSeconds);
    Tweens::Scale(transform(), 0.0f, kShrinkSeconds).SetEase(Ease::OutQuad);
    // The wait starts together with the 0.25 s shrink, so the hand is gone for about 0.75 s.
    co_await WaitFor::Seconds(kHiddenSeconds);
    // The tween is ended first so that it cannot overwrite the restored scale.
    Tweens::Kill(transform());
    PlaceAt(0.0f);
    transform().SetLocalScale(scale);
  }
}

INK_REGISTER_COMPONENT(HandTutorial)

}  // namespace ink
