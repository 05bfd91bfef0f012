#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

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
  // The ribbon-like title card of a screen, centred at `at`.
  static void Title(ui::RectTransform& parent, const char* text, Vector2 at, Color face);
  // A full-width row at height `y` of `root` that slides in with the screen's other `rows`.
  static ui::RectTransform& SlidingRow(ui::RectTransform& root, std::vector<Ref<ui::RectTransform>>& rows,
                                       const char* name, float y, float height);
};

}  // namespace ink
