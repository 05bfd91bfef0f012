/*
 * Builds tweens of UI values from a getter, a setter, an end value and a duration, naming the
 * animated object as the tween's target. The lambdas hold that object by reference, so it must
 * still exist whenever the tween calls them.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ink::ui {

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  return Tweens::To([&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha,
                    duration, &graphic);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Tweens::To([&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration,
                    &group);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color color, float duration) {
  return Tweens::To([&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.SetColor(c); }, color,
                    duration, &graphic);
}

// Only x is read and written, so a separate tween can drive y at the same time.
Tween UiTweens::AnchorPosX(RectTransform& rect, float x, float duration) {
  return Tweens::To([&rect] { return rect.anchoredPosition().x; }, [&rect](float v) { rect.SetAnchoredPositionX(v); },
                    x, duration, &rect);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float y, float duration) {
  return Tweens::To([&rect] { return rect.anchoredPosition().y; }, [&rect](float v) { rect.SetAnchoredPositionY(v); },
                    y, duration, &rect);
}

Tween UiTweens::FillAmount(Image& image, float amount, float duration) {
  return Tweens::To([&image] { return image.fillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, amount,
                    duration, &image);
}

// Placement can be animated through either component, and tweens are looked up by target, so both
// are searched. The result adds the two counts, and complete applies to both.
int UiTweens::KillPlacement(RectTransform& rect, bool complete) {
  return Tweens::Kill(rect, complete) + Tweens::Kill(rect.transform(), complete);
}

}  // namespace ink::ui
