#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiPanel.h"

namespace ink {

class SettingsComponent;

// The settings screen: the sound, music and vibration switches, the switch that hides the play
// screen's interface (saved as "UI"), the version and a back button. Its rows slide in from the
// right each time it opens, on real time.
class UiSettings final : public UiPanel {
 public:
  static constexpr const char* UI_KEY = "UI";

  Ref<SettingsComponent> settingsComponent;
  // The rows that slide in, in order.
  std::vector<Ref<ui::RectTransform>> childs;
  Ref<ui::Button> viewUi;

  void ViewUiOnClicked();
  void BackOnClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowViewUi();
};

}  // namespace ink
