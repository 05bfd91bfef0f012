/*
 * Builds tweens and hands them to the run's TweenManager, which steps them from then on. The
 * property helpers wrap a Transform's getter and setter in lambdas and call a To overload, which
 * forwards to Make; that builds a ValueTween core, registers it and returns a handle to it.
 * DelayedCall and MakeSequence register their own cores directly. Kill and IsTweening ask the
 * manager, which finds tweens by target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace ink {

namespace {

// Duration and target are set before the core goes to the manager, so KillTarget can match it from
// the start. A null target skips the tie to an object.
template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration, const Object* target) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(get), std::move(set), end);
  core->duration = duration;
  if (target) core->SetTarget(*target);
  TweenManager::Get().Add(core);
  return Tween(core);
}

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                 const Object* target) {
  return Make<float>(std::move(get), std::move(set), end, duration, target);
}

Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                 const Object* target) {
  return Make<Vector2>(std::move(get), std::move(set), end, duration, target);
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                 const Object* target) {
  return Make<Vector3>(std::move(get), std::move(set), end, duration, target);
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                 const Object* target) {
  return Make<Color>(std::move(get), std::move(set), end, duration, target);
}

// The lambdas hold t by reference, not through a Ref, so passing &t as the target matters: it ties
// the tween's life to the transform. The other Transform helpers rely on this too.
Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
  return To([&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, duration, &t);
}

Tween Tweens::MoveX(Transform& t, float to, float duration) {
  return To([&t] { return t.position().x; },
            [&t](float x) {
              // y and z are read afresh at each step, so a MoveY running at the same time is kept:
              // at (1, 2, 0), x = 5 writes (5, 2, 0).
              Vector3 p = t.position();
              t.SetPosition({x, p.y, p.z});
            },
            to, duration, &t);
}

Tween Tweens::MoveY(Transform& t, float to, float duration) {
  return To([&t] { return t.position().y; },
            [&t](float y) {
              Vector3 p = t.position();
              t.SetPosition({p.x, y, p.z});
            },
            to, duration, &t);
}

Tween Tweens::MoveLocal(Transform& t, Vector3 to, float duration) {
  return To([&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, to, duration, &t);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return To([&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, to, duration, &t);
}

Tween Tweens::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween Tweens::Rotate(Transform& t, float degrees, float duration) {
  return To([&t] { return t.rotation(); }, [&t](float r) { t.SetRotation(r); }, degrees, duration, &t);
}

// A value tween that changes nothing: the wait is its delay and the call its completion callback.
// It is given no target here, so Kill(object) does not find it.
Tween Tweens::DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  auto core = std::make_shared<detail::ValueTween<float>>([] { return 0.0f; }, [](float) {}, 0.0f);
  core->delay = delay;
  core->onComplete = std::move(call);
  core->timeMode = ignoreTimeScale ? TimeMode::Unscaled : TimeMode::Scaled;
  TweenManager::Get().Add(core);
  return Tween(core);
}

Sequence Tweens::MakeSequence() {
  auto core = std::make_shared<detail::SequenceTween>();
  TweenManager::Get().Add(core);
  return Sequence(core);
}

int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Get().KillTarget(target, complete); }

bool Tweens::IsTweening(const Object& target) { return TweenManager::Get().IsTweening(target); }

}  // namespace ink
