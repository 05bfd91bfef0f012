#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenBase.h"

namespace ink::detail {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Tweens a value read and written through a getter and a setter. Interpolation is unclamped so
// back and bounce eases may overshoot.
template <class T>
class ValueTween final : public TweenBase {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // Goes from `end` to the value it has now, which is set to `end` at once.
  void MakeFrom() override {
    from_ = true;
    start_ = end_;
    end_ = getter_();
    setter_(start_);
  }

 protected:
  void OnBegin() override {
    if (!from_) start_ = getter_();
  }
  void Apply(float p) override { setter_(LerpValue(start_, end_, p)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool from_ = false;
};

}  // namespace ink::detail
