#pragma once

namespace ink {

class UiMenu;
class UiSliderMenu;
namespace ui {
class RectTransform;
}

// The home screen's layout: the logo over a sheet of paper, the coin counter and the settings
// button at the top, the stars and level sliders, the waving hero, the big play button and the
// row of level selection, HALLOWEEN and shop buttons; the test panel at the bottom. Built hidden.
class HomeScreen {
 public:
  static UiMenu& Build(ui::RectTransform& canvas);
  // A rounded progress bar with its icon on the left, for home and the level list.
  static UiSliderMenu& Slider(ui::RectTransform& parent, const char* name, const char* icon, float y);
};

}  // namespace ink
