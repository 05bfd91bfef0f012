/*
 * Counts a label and a fill bar up together from zero. Init stops the earlier count, resets both,
 * and on an active object starts the fill tween and the CountUp coroutine with the same duration.
 */
#include "game/ui/UiSliderMenu.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace ink {

void UiSliderMenu::Init(int value, int max) {
  StopAllCoroutines();
  currentValue = value;
  maxValue = max;
  Show(0);
  ui::Image* fill = filledSlider.get();
  if (fill) {
    Tweens::Kill(*fill);
    fill->SetFillAmount(0.0f);
  }
  // An inactive bar stays at "0/max". Showing it later does not start the count, so Init has to be
  // called again.
  if (!gameObject().activeInHierarchy()) return;
  // Without a maximum there is no share to show: the bar stays empty rather than filling with NaN.
  float share = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
  if (fill) ui::UiTweens::FillAmount(*fill, share, kCountSeconds);
  StartCoroutine(CountUp());
}

Routine UiSliderMenu::CountUp() {
  for (float elapsed = 0.0f; elapsed < kCountSeconds; elapsed += Time::deltaTime()) {
    // The cast drops the fraction: a value of 50 at 0.1 s of 0.4 s shows 12.
    Show(static_cast<int>(static_cast<float>(currentValue) * (elapsed / kCountSeconds)));
    co_await NextFrame{};
  }
  // The loop ends without reaching the full share, so the exact value is written here.
  Show(currentValue);
}

void UiSliderMenu::Show(int value) {
  if (ui::Text* text = textDisplay.get()) text->SetText(fmt::format("{}/{}", value, maxValue));
}

void UiSliderMenu::OnDisable() { StopAllCoroutines(); }

INK_REGISTER_COMPONENT(UiSliderMenu)

}  // namespace ink
