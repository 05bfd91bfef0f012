#pragma once

namespace ink {

class SettingsComponent;
namespace ui {
class RectTransform;
}

// The sound, music and vibration switches on a cream card, as the pause and settings screens
// both show them.
class SettingsSwitches {
 public:
  // Builds the card and its switches in `row` (about 760 x 280 canvas pixels).
  static SettingsComponent& Build(ui::RectTransform& row);
};

}  // namespace ink
