#pragma once

namespace ink {

class UiGameplay;
namespace ui {
class RectTransform;
}

// The play screen's layout: the top bar with pause and replay on the left, the level number in
// the middle, hint and skip on the right; the ink bar with its dividers and three stars below;
// the round clock at the right edge, shown once the line is drawn.
class GameplayScreen {
 public:
  static UiGameplay& Build(ui::RectTransform& canvas);
};

}  // namespace ink
