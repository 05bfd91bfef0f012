#pragma once

#include "engine/ui/Text.h"
#include "game/ui/UiPanel.h"

namespace ink {

class UiCoinPanel;
class UiSliderMenu;

// The start screen, where "home" leads: the coins, the stars earned so far in the normal mode and
// one play button that loads its reached level.
class UiStart final : public UiPanel {
 public:
  Ref<ui::Text> levelText;
  Ref<UiSliderMenu> starSlider;
  Ref<UiCoinPanel> coinPanel;

  void PlayOnClicked();

 protected:
  void OnEnable() override;

 private:
  // Fills the stars bar once the screen's children are active (they wake after its own OnEnable).
  Routine ShowStars();
};

}  // namespace ink
