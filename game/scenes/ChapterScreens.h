#pragma once

namespace ink {

class TW_UiSelectChapter;
class TW_UiSelectLevel;
namespace ui {
class RectTransform;
}

// The layouts of the chapter list and a chapter's level list: a header with a spinning back
// button, the mode's title and its stars, over a scrolling column of chapter cards or a grid of
// level cards, each showing its level's preview. Both built hidden.
class ChapterScreens {
 public:
  static TW_UiSelectLevel& BuildLevels(ui::RectTransform& canvas);
  static TW_UiSelectChapter& BuildChapters(ui::RectTransform& canvas, TW_UiSelectLevel& levels);
};

}  // namespace ink
