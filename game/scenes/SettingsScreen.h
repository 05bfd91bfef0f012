#pragma once

namespace ink {

class UiSettings;
namespace ui {
class RectTransform;
}

// The layout of the settings screen: the switches, the interface switch, back and the version.
class SettingsScreen {
 public:
  static UiSettings& Build(ui::RectTransform& canvas);
};

}  // namespace ink
