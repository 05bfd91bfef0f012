#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ink {

// A filled progress bar with a "value/maximum" label; both count up from zero when it is set.
class UiSliderMenu final : public Behaviour {
 public:
  static constexpr float kCountSeconds = 0.4f;  // scaled time

  Ref<ui::Image> filledSlider;
  Ref<ui::Text> textDisplay;
  int currentValue = 0;
  int maxValue = 0;

  // Starts from an empty bar and "0/max"; while the bar is shown it fills to value / max and the
  // label counts up to "value/max". A maximum of 0 or less leaves the bar empty.
  void Init(int value, int max);

 protected:
  void OnDisable() override;

 private:
  Routine CountUp();
  void Show(int value);
};

}  // namespace ink
