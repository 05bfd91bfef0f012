#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace ink {

// One star under the ink bar: it bobs while it is still earned and shrinks away, with a sound,
// when the ink drops below its band.
class StarCheckPointPencil final : public Behaviour {
 public:
  static constexpr float kBobHeight = 8.0f;       // canvas pixels
  static constexpr float kBobSeconds = 1.0f;
  static constexpr float kLoseSeconds = 0.2f;

  Ref<ui::RectTransform> mainImg;       // the star image that bobs
  Ref<ui::RectTransform> starHighlight;  // its lit part
  Vector2 startAnchorPos;
  bool isDone = false;

  void SetPosition(Vector2 anchorPos);
  // Back to a lit, bobbing star.
  void AnimOnStart();
  // Loses the star once (sound, highlight shrinks away); later calls do nothing.
  void AnimDisable();

 protected:
  void OnDisable() override;

 private:
  void StopTweens();
};

}  // namespace ink
