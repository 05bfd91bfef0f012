#pragma once

namespace ink {

// Easing curves: how a tween's progress (0 to 1 in time) maps to progress in value.
// The families are Penner's; Back overshoots by 1.70158.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InSine, OutSine, InOutSine,
};

// The ease a tween uses unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t in [0, 1]; 0 at 0 and 1 at 1 for every curve.
float EvaluateEase(Ease ease, float t);

}  // namespace ink
