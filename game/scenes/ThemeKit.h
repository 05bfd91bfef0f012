#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ink {

class DynamicPositionUiTheme;
class ThemeGame;
class ThemeSpine;

// Dresses screens for the HALLOWEEN theme: one call per element, or Dress over a whole screen
// tree, which gives every card, button and text of the game's palette its night colour. The
// normal look is always what the element shows when it is dressed.
class ThemeKit {
 public:
  // The night palette.
  struct Night {
    static Color Sky() { return Color::FromBytes(42, 31, 69); }
    static Color Card() { return Color::FromBytes(61, 45, 94); }
    static Color Moon() { return Color::FromBytes(255, 242, 196); }
    static Color Pumpkin() { return Color::FromBytes(240, 138, 36); }
    static Color DeepPumpkin() { return Color::FromBytes(196, 92, 18); }
    static Color Violet() { return Color::FromBytes(132, 94, 247); }
    static Color DeepViolet() { return Color::FromBytes(95, 61, 196); }
  };

  // Every image and text under `root` (awake or not) whose colour is one of the screens' palette
  // takes its night colour in the HALLOWEEN theme. Call it once the screens are built.
  static void Dress(ui::RectTransform& root);
  // The image's colour in the HALLOWEEN theme.
  static ThemeGame& Colour(ui::Image& image, Color halloween);
  // The text's colour in the HALLOWEEN theme.
  static ThemeGame& TextColour(ui::Text& text, Color halloween);
  // The image's sprite in the HALLOWEEN theme; an empty name hides it there.
  static ThemeGame& Sprite(ui::Image& image, std::string halloween);
  // A picture shown only in the HALLOWEEN theme (a pumpkin, a bat), letting presses through.
  static ui::Image& NightPicture(ui::RectTransform& parent, const char* name, const char* sprite, Vector2 at,
                                 Vector2 size);
  // The pumpkins and bats a screen wears at night, in the corners given by `top` and `bottom`
  // (canvas pixels from the middle, y up).
  static void Decorate(ui::RectTransform& screen, float top, float bottom);
  // The element's anchored position in the HALLOWEEN theme.
  static DynamicPositionUiTheme& Position(ui::RectTransform& rect, Vector2 halloween);
  // The screen skeleton's skin in the HALLOWEEN theme.
  static ThemeSpine& Skin(ui::RectTransform& figure, const char* halloween);

 private:
  static ThemeGame& On(GameObject& o);
};

}  // namespace ink
