#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace ink::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI values, made like the Tweens ones (scaled time unless SetUpdate(true), the
// default ease, seconds) and each tied to the component it changes: Tweens::Kill(component)
// stops it, and it ends silently when the component is destroyed. Move, scale and rotate a UI
// object with the Tweens ones on its Transform (world units, as the canvas is in the world).
//   UiTweens::Fade(group, 1.0f, 0.2f).SetUpdate(true);
//   UiTweens::AnchorPosX(row, 0.0f, 0.3f).SetUpdate(true);
class UiTweens {
 public:
  // The alpha of an image's or a text's colour.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween ColorTo(Graphic& graphic, Color color, float duration);
  // The anchored position (canvas pixels), one coordinate.
  static Tween AnchorPosX(RectTransform& rect, float x, float duration);
  static Tween AnchorPosY(RectTransform& rect, float y, float duration);
  static Tween FillAmount(Image& image, float amount, float duration);

  // Stops every tween of the object's placement: those on its RectTransform and on its
  // Transform; with `complete`, each jumps to its end first. Returns how many.
  static int KillPlacement(RectTransform& rect, bool complete = false);
};

}  // namespace ink::ui
