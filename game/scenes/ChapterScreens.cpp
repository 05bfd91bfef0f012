/*
 * Builds the chapter list and the level list in code: the objects are created, styled and placed,
 * and the pieces each panel needs are stored in its fields. The helpers make the parts both
 * screens share, while ChapterCard and LevelCard are handed over as prefabs for the panels' lists.
 * Build the levels first, because BuildChapters takes that panel and links the chapter list to it.
 * Positions are centres measured from the middle of the parent, with y pointing up.
 */
#include "game/scenes/ChapterScreens.h"

#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/scenes/HomeScreen.h"
#include "game/scenes/UiKit.h"
#include "game/ui/TW_LevelButton.h"
#include "game/ui/TW_UiChapterButton.h"
#include "game/ui/TW_UiSelectChapter.h"
#include "game/ui/TW_UiSelectLevel.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// A row is 40 taller than the 300 high chapter card, which leaves the gap between cards.
constexpr float kChapterRow = 340.0f;
constexpr Vector2 kChapterCard{960.0f, 300.0f};
constexpr Vector2 kLevelCard{440.0f, 520.0f};

// The object is switched off before its components are added, so the screen is never active while
// it is being built. The paper-coloured image fills the whole canvas behind the content.
template <class T>
T& Root(RectTransform& canvas, const char* name) {
  RectTransform& root = RectTransform::Create(canvas, name).Stretch();
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<ui::CanvasGroup>();
  root.gameObject().AddComponent<ui::Image>().SetColor(Palette::Paper());
  return root.gameObject().template AddComponent<T>();
}

// A ribbon title; returns its object.
GameObject& Title(RectTransform& root, const char* name, const char* text, Color face) {
  // The ribbon is shifted 60 to the right to make room for the back button: it spans x -290 to
  // 410, and the button, 150 wide at -440, ends at -365.
  RectTransform& ribbon = UiKit::Place(root, name, {60, 850}, {700, 140});
  UiKit::Card(ribbon, "Card", {0, 0}, {700, 140}, face, 70);
  UiKit::Label(ribbon, "Text", text, 72, {0, 4});
  return ribbon.gameObject();
}

// The stars pill under the title; returns its number.
ui::Text& StarsPill(RectTransform& root, float y) {
  RectTransform& pill = UiKit::Place(root, "TotalStars", {0, y}, {360, 100});
  UiKit::Card(pill, "Card", {0, 0}, {360, 100}, Palette::Cream(), 50);
  UiKit::Picture(pill, "Star", "star", {-130, 0}, {90, 90});
  return UiKit::InkLabel(UiKit::Place(pill, "Number", {30, 2}, {240, 90}), "Text", "0/0", 52);
}

// A preview frame: paper (the placeholder) with an ink outline, the picture over it.
ui::RawImage& Preview(RectTransform& parent, Vector2 at, Vector2 size) {
  RectTransform& frame = UiKit::Place(parent, "Preview", at, size);
  frame.gameObject().AddComponent<ui::Image>().SetCornerRadius(18).SetColor(Palette::Paper()).SetRaycastTarget(false);
  // The inset of 6 on each side keeps the picture inside the frame's outline. With no picture set,
  // the caller still has the paper behind it as placeholder.
  auto& picture = RectTransform::Create(frame, "Picture").Stretch(6, 6, 6, 6).gameObject().AddComponent<ui::RawImage>();
  picture.SetRaycastTarget(false);
  // The rim is created after the picture so that it lies over the picture's edges; its clear fill
  // leaves only the outline visible. All three layers ignore raycasts, so the preview doesn't take
  // presses meant for the card.
  auto& rim = RectTransform::Create(frame, "Rim").Stretch().gameObject().AddComponent<ui::Image>();
  rim.SetCornerRadius(18).SetOutline(render::INK, UiKit::kOutline).SetColor(Color::clear()).SetRaycastTarget(false);
  return picture;
}

// The scrolling area below the header: a masked viewport and its content, anchored at the top.
RectTransform& Scroll(RectTransform& root, float top, ui::ScrollRect*& scroll) {
  // The viewport reaches from `top` down to -960, the lower edge of a 1920 high canvas. For the
  // level list's top of 430 that is a height of 1390 centred at -265; for the chapters' 640 it is
  // 1600 centred at -160.
  float bottom = -960.0f;
  RectTransform& view = UiKit::Place(root, "Scroll", {0, (top + bottom) * 0.5f}, {1080, top - bottom});
  view.gameObject().AddComponent<ui::RectMask>();
  // Invisible, but unlike the preview layers it isn't taken out of raycasting, so a drag can also
  // start in the gaps between cards.
  view.gameObject().AddComponent<ui::Image>().SetColor(Color::clear());
  RectTransform& content = RectTransform::Create(view, "Content");
  // Anchor and pivot both sit at the top centre, so a taller content grows downwards and its first
  // row stays at the top. It starts exactly as tall as the viewport, which leaves nothing to
  // scroll until its height is raised.
  content.SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetAnchoredPosition({0, 0}).SetSize({1080, top - bottom});
  scroll = &view.gameObject().AddComponent<ui::ScrollRect>();
  scroll->SetContent(&content);
  return content;
}

// The handler is named on UiPanel, so one helper serves both screens.
ui::Button& BackButton(RectTransform& root, UiPanel& panel) {
  ui::Button& back = UiKit::IconButton(root, "BackButton", "icon_home", {-440, 850}, 150, Palette::Blue(),
                                       Palette::DeepBlue());
  UiKit::OnClick(back, panel, &UiPanel::Base_BackButtonOnClicked);
  return back;
}

// Builds one chapter card under `parent`, which must have a RectTransform because the result of
// GetComponent is dereferenced unchecked. The texts start empty, and both the lock and the check
// mark are left active; their state is up to the TW_UiChapterButton whose fields are filled here.
GameObject& ChapterCard(Scene&, Transform* parent) {
  RectTransform& root = UiKit::Place(*parent->gameObject().GetComponent<RectTransform>(), "ChapterButton", {0, 0},
                                     kChapterCard);
  auto& chapter = root.gameObject().AddComponent<TW_UiChapterButton>();
  chapter.panelBackground = &UiKit::Card(root, "Card", {0, 0}, kChapterCard, Palette::Blue(), 48);
  chapter.panelUnlock = Palette::Blue();
  chapter.panelLock = Palette::Grey();
  chapter.panelCurrentChapter = Palette::Green();
  chapter.panelUnlockHalloween = Palette::Purple();
  chapter.panelLockHalloween = UiKit::Hex("#4a3f5c");
  chapter.panelCurrentChapterHalloween = Palette::Orange();
  // The visible parts hang under the background card, not the root, so they move with the graphic
  // that the button targets.
  RectTransform& card = chapter.panelBackground->rectTransform();
  chapter.previewChapterImage = &Preview(card, {-350, 0}, {150, 266});
  chapter.labelLevelChapterText = &UiKit::Label(UiKit::Place(card, "Range", {60, 50}, {520, 110}), "Text", "", 76);
  RectTransform& stars = UiKit::Place(card, "Stars", {60, -70}, {520, 90});
  UiKit::Picture(stars, "Star", "star", {-120, 0}, {84, 84});
  chapter.labelStarCountChapterText = &UiKit::Label(UiKit::Place(stars, "Number", {40, 0}, {240, 90}), "Text", "", 58);
  RectTransform& lock = UiKit::Place(card, "Lock", {380, 0}, {130, 130});
  UiKit::Picture(lock, "Icon", "icon_lock", {0, 0}, {130, 130});
  chapter.lockedObject = &lock.gameObject();
  // The check mark sits almost exactly where the lock does (x 385 and 380), so showing both at
  // once would stack them.
  RectTransform& done = UiKit::Place(card, "Completed", {385, 0}, {120, 120});
  UiKit::Picture(done, "Icon", "icon_check", {0, 0}, {120, 120});
  chapter.completedLabel = &done.gameObject();
  auto& press = root.gameObject().AddComponent<ui::Button>();
  press.SetTargetGraphic(chapter.panelBackground.get());
  press.SetTransition(ui::ButtonTransition::Scale);
  UiKit::OnClick(press, chapter, &TW_UiChapterButton::ChapterButtonOnClicked);
  return root.gameObject();
}

// Follows the same pattern as ChapterCard and has the same need for a RectTransform on `parent`,
// but fills a TW_LevelButton.
GameObject& LevelCard(Scene&, Transform* parent) {
  RectTransform& root = UiKit::Place(*parent->gameObject().GetComponent<RectTransform>(), "LevelButton", {0, 0},
                                     kLevelCard);
  auto& level = root.gameObject().AddComponent<TW_LevelButton>();
  level.panelBackground = &UiKit::Card(root, "Card", {0, 0}, kLevelCard, Palette::Blue(), 48);
  level.panelUnlock = Palette::Blue();
  level.panelLock = Palette::Grey();
  level.panelCurrent = Palette::Green();
  level.panelUnlockHalloween = Palette::Purple();
  level.panelLockHalloween = UiKit::Hex("#4a3f5c");
  level.panelCurrentHalloween = Palette::Orange();
  RectTransform& card = level.panelBackground->rectTransform();
  level.labelLevelText = &UiKit::Label(UiKit::Place(card, "Number", {0, 205}, {400, 80}), "Text", "", 56);
  level.previewLevelImage = &Preview(card, {0, 0}, {186, 320});
  for (size_t i = 0; i < level.starsImage.size(); ++i) {
    // Indexes 0, 1 and 2 give x -110, 0 and 110, a centred row of three; a further star would land
    // at 220, beyond the middle of the card's right half. Each starts as the empty picture.
    float x = -110.0f + 110.0f * static_cast<float>(i);
    level.starsImage[i] = &UiKit::Picture(card, "Star", "star_empty", {x, -210}, {90, 90});
  }
  // Created after the preview and centred like it, so the lock lies on top of the picture.
  RectTransform& lock = UiKit::Place(card, "Lock", {0, 0}, {140, 140});
  UiKit::Picture(lock, "Icon", "icon_lock", {0, 0}, {140, 140});
  level.lockedObject = &lock.gameObject();
  auto& press = root.gameObject().AddComponent<ui::Button>();
  press.SetTargetGraphic(level.panelBackground.get());
  press.SetTransition(ui::ButtonTransition::Scale);
  UiKit::OnClick(press, level, &TW_LevelButton::LevelButtonOnClicked);
  return root.gameObject();
}

}  // namespace

TW_UiSelectLevel& ChapterScreens::BuildLevels(RectTransform& canvas) {
  auto& levels = Root<TW_UiSelectLevel>(canvas, "TW_UiSelectLevel");
  RectTransform& root = UiKit::RectOf(levels);
  levels.backButtonRectTransform = &UiKit::RectOf(BackButton(root, levels));
  // The ribbon is built here instead of through Title because the panel keeps the text itself, to
  // change the level range, while Title returns only the object.
  RectTransform& ribbon = UiKit::Place(root, "Title", {60, 850}, {700, 140});
  UiKit::Card(ribbon, "Card", {0, 0}, {700, 140}, Palette::Orange(), 70);
  levels.labelLevelSelectText = &UiKit::Label(ribbon, "Text", "LEVEL 1-10", 72, {0, 4});
  levels.labelTotalStarText = &StarsPill(root, 715);
  levels.starSlider = &HomeScreen::Slider(root, "StarsBar", "star", 590);
  levels.levelSlider = &HomeScreen::Slider(root, "LevelBar", "icon_check", 490);
  ui::ScrollRect* scroll = nullptr;
  // Starts at 430 to clear the two bars at 590 and 490. Scroll returns the content and hands the
  // ScrollRect back through its last argument.
  levels.containerLevels = &Scroll(root, 430, scroll);
  levels.mainScrollRect = scroll;
  // The prefab is given the building function, not a finished card.
  levels.levelButtonPrefab = Prefab(LevelCard);
  return levels;
}

TW_UiSelectChapter& ChapterScreens::BuildChapters(RectTransform& canvas, TW_UiSelectLevel& levels) {
  auto& chapters = Root<TW_UiSelectChapter>(canvas, "TW_UiSelectChapter");
  RectTransform& root = UiKit::RectOf(chapters);
  chapters.backButtonRectTransform = &UiKit::RectOf(BackButton(root, chapters));
  // Both titles occupy the same place and differ only in text and colour, so just one of them can
  // be shown at a time.
  chapters.labelChapterNormal = &Title(root, "NormalTitle", "CHAPTERS", Palette::Blue());
  chapters.labelChapterHalloween = &Title(root, "HalloweenTitle", "HALLOWEEN", Palette::Orange());
  chapters.labelTotalStarText = &StarsPill(root, 715);
  ui::ScrollRect* scroll = nullptr;
  // This screen has no bars, so the list starts higher than in BuildLevels: the stars pill ends at
  // 665 and the viewport begins at 640.
  chapters.containerLevel = &Scroll(root, 640, scroll);
  chapters.mainScrollRect = scroll;
  chapters.rowHeight = kChapterRow;
  chapters.chapterButtonPrefab = Prefab(ChapterCard);
  chapters.selectLevelUi = &levels;
  return chapters;
}

}  // namespace ink
