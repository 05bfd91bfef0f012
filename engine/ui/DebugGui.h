#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextCache.h"
#include "engine/ui/UiSettings.h"

namespace ink::ui {

// How a debug label or button looks: font size in target pixels (bold is the only face).
struct GuiStyle {
  float fontSize = DEBUG_GUI_FONT_SIZE;
  Color color = Color::white();
  TextAlign align = TextAlign::Left;
};

// Immediate-mode labels and buttons for debug overlays (a frame-rate read-out): call them every
// frame from any Update while they should show; they are drawn over everything at the end of the
// frame and forgotten. Rectangles are target pixels with x, y the top left corner (y down).
class DebugGui final : public SceneSystem {
 public:
  // Text at the top left of `rect` (aligned inside it by the style).
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
  // A button with centred text; true in the frame in which a press that began on it is released
  // on it.
  static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = {});

  void Render() override;

 private:
  struct Item {
    Rect rect;
    std::string text;
    GuiStyle style;
    bool button;
  };
  static DebugGui& Get();

  std::vector<Item> items_;
  uint64_t pressed_ = 0;  // the button a press began on
  DrawList list_;
  Tessellator tessellator_{list_};
};

}  // namespace ink::ui
