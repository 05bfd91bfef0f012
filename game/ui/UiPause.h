#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ui/UiPanel.h"

namespace ink {

class SettingsComponent;

// The pause screen over a frozen game (the play screen's pause button set the time scale to 0):
// its rows slide in from the right on real time, with the sound, music and vibration switches;
// resume gives the game its time back, home saves a win in progress and leaves, and the shop
// opens over the pause screen with the game still frozen.
class UiPause final : public UiPanel {
 public:
  Ref<SettingsComponent> settingsComponent;
  // The rows that slide in, in order.
  std::vector<Ref<ui::RectTransform>> children;

  // Restarts the slide-in.
  void Animation();
  void BackOnClicked();
  void HomeOnClicked();
  void ShopOnClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ink
