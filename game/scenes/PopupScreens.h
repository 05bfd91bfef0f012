#pragma once

namespace ink {

class UiCollectThreeStars;
class UiLose;
class UiPause;
namespace ui {
class RectTransform;
}

// The layouts of the popups around play: the three-star offer, the lose screen and the pause
// screen with its settings switches. Each is built hidden, full screen over a dimmed game.
class PopupScreens {
 public:
  static UiCollectThreeStars& BuildOffer(ui::RectTransform& canvas);
  static UiLose& BuildLose(ui::RectTransform& canvas);
  static UiPause& BuildPause(ui::RectTransform& canvas);
};

}  // namespace ink
