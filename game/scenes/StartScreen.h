#pragma once

namespace ink {

class UiStart;
namespace ui {
class RectTransform;
}

// The start screen's layout: the title over a sheet of paper, the waving hero, the coin counter,
// the stars bar and the play button. Built hidden.
class StartScreen {
 public:
  static UiStart& Build(ui::RectTransform& canvas);
};

}  // namespace ink
