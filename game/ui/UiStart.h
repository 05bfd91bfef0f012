#pragma once

#include "engine/ui/Text.h"
#include "game/ui/UiPanel.h"

namespace ink {

class UiCoinPanel;
class UiSliderMenu;

// The start screen, where "home" leads: the coins, the stars earned so far and one play button
// that loads the reached level of the current mode.
class UiStart final : public UiPanel {
 public:
  Ref<ui::Text> levelText;
  Ref<UiSliderMenu> starSlider;
  Ref<UiCoinPanel> coinPanel;

  void PlayOnClicked();

 protected:
  void OnEnable() override;
};

}  // namespace ink
