#pragma once

namespace ink {

class UiWin;
namespace ui {
class RectTransform;
}

// The win screen's layout: the level ribbon and the coin counter at the top, the star row
// between laurels, the character dancing on the podium between trumpets, the wheel card with the
// claim and its button, and the next and replay buttons. Built hidden.
class WinScreen {
 public:
  static UiWin& Build(ui::RectTransform& canvas);
};

}  // namespace ink
