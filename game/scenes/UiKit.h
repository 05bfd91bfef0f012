#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ink {

class UiCoinPanel;

// The game's screen style in one place: flat strong colours, rounded cards and buttons with an
// ink outline and a soft shadow, bold white text. Positions and sizes are canvas pixels, y up.
class UiKit {
 public:
  static constexpr float kOutline = 6.0f;

  struct Palette {
    static Color Blue() { return Hex("#3b5bdb"); }
    static Color DeepBlue() { return Hex("#2b3f9e"); }
    static Color Green() { return Hex("#40c057"); }
    static Color DarkGreen() { return Hex("#2b8a3e"); }
    static Color Orange() { return Hex("#fd7e14"); }
    static Color DarkOrange() { return Hex("#d9480f"); }
    static Color Red() { return Hex("#fa5252"); }
    static Color DarkRed() { return Hex("#c92a2a"); }
    static Color Yellow() { return Hex("#ffd43b"); }
    static Color Purple() { return Hex("#7048e8"); }
    static Color DarkPurple() { return Hex("#5f3dc4"); }
    static Color Grey() { return Hex("#868e96"); }
    static Color Cream() { return Hex("#fff9db"); }
    static Color Paper() { return Hex("#f7f1e3"); }
  };
  static Color Hex(const char* hex);

  // The element a screen component was built on.
  static ui::RectTransform& RectOf(Component& c);
  // An empty element at `at` of `size` under `parent`.
  static ui::RectTransform& Place(ui::RectTransform& parent, const char* name, Vector2 at, Vector2 size);
  // A full-screen dimming backdrop that catches presses.
  static ui::Image& Backdrop(ui::RectTransform& parent, float alpha);
  // A rounded card with an ink outline and a shadow under it.
  static ui::Image& Card(ui::RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color,
                         float radius = 56.0f);
  // A bold label filling `parent` (or at `at` inside it), white with a soft ink shadow.
  static ui::Text& Label(ui::RectTransform& parent, const char* name, const std::string& text, float fontSize,
                         Vector2 at = {});
  // The same in ink on light cards, without a shadow.
  static ui::Text& InkLabel(ui::RectTransform& parent, const char* name, const std::string& text, float fontSize,
                            Vector2 at = {});
  // A rounded button with a darker lip under it and a bold caption; it scales when pressed.
  static ui::Button& Button(ui::RectTransform& parent, const char* name, const std::string& caption, Vector2 at,
                            Vector2 size, Color face, Color lip, float fontSize = 64.0f);
  // A round button showing a sprite (pause, replay, hint, ...).
  static ui::Button& IconButton(ui::RectTransform& parent, const char* name, const char* sprite, Vector2 at,
                                float diameter, Color face, Color lip);
  // A sprite at `at`, kept to its aspect, that lets presses through.
  static ui::Image& Picture(ui::RectTransform& parent, const char* name, const char* sprite, Vector2 at, Vector2 size);
  // A screen skeleton playing `animation` forever on real time, `unitSize` canvas pixels tall.
  static ui::RectTransform& Figure(ui::RectTransform& parent, const char* name, const char* skeleton,
                                   const char* animation, Vector2 at, float unitSize, bool flip = false,
                                   const char* skin = "");
  // The cream pill counting the player's coins, its coin picture on the left.
  struct CoinCounter {
    UiCoinPanel& counter;
    ui::RectTransform& coin;
  };
  static CoinCounter Coins(ui::RectTransform& parent, Vector2 at);
  // Calls `handler` on `screen` for each click, for as long as the screen lives.
  template <class T>
  static void OnClick(ui::Button& button, T& screen, void (T::*handler)()) {
    Ref<T> self(&screen);
    button.onClick.Subscribe([self, handler] {
      if (T* s = self.get()) (s->*handler)();
    });
  }
};

}  // namespace ink
