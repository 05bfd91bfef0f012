/*
 * Fills the level screen for one chapter and scrolls it to the level reached. LoadData sets the
 * range, counts stars and passed levels, writes the labels, then creates the buttons or refreshes
 * the existing ones. Button i stands for level first_ + i throughout, so first_ has to be set
 * before the buttons are filled or searched. OnEnable scrolls again and starts the sliders from
 * the totals that LoadData left.
 */
#include "game/ui/TW_UiSelectLevel.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/ui/TW_LevelButton.h"
#include "game/ui/TW_UiChapterButton.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

void TW_UiSelectLevel::LoadData(int pChapter, GameMode mode) {
  gameMode = mode;
  chapterId = pChapter;
  first_ = TW_UiChapterButton::FirstLevel(pChapter);
  int last = TW_UiChapterButton::LastLevel(pChapter, mode);
  // Both ends count: levels 11 to 20 make 10, and a last chapter cut to 21 to 25 makes 5.
  totalLevelInChapter = last - first_ + 1;
  totalStar = totalLevel = 0;
  for (int level = first_; level <= last; ++level) {
    if (SLSystem::IsPassLevel(level, mode)) ++totalLevel;
    totalStar += SLSystem::GetStarInLevel(level, mode);
  }
  if (ui::Text* stars = labelTotalStarText.get()) stars->SetText(fmt::format("{}/{}", totalStar, totalLevelInChapter * 3));
  if (ui::Text* range = labelLevelSelectText.get()) range->SetText(fmt::format("LEVEL {}-{}", first_, last));
  // An empty list means the buttons were not made yet. GenerateButtonlevel ends in RefreshUi, so
  // either branch leaves them filled.
  if (listLevelButtons.empty()) {
    GenerateButtonlevel();
  } else {
    RefreshUi();
  }
  // Has to follow the refresh, because ReachedButton accepts only a button that is active.
  if (TW_LevelButton* reached = ReachedButton()) {
    SnapTo(*reached->GetComponent<ui::RectTransform>());
  } else if (ui::RectTransform* content = containerLevels.get()) {
    content->SetAnchoredPosition({0, 0});
  }
}

void TW_UiSelectLevel::GenerateButtonlevel() {
  ui::RectTransform* content = containerLevels.get();
  if (!content) return;
  // Makes a full chapter's worth whatever the length of this one, since the same buttons serve
  // every chapter.
  for (int i = 0; i < GameConfig::LevelPerChapter; ++i) {
    GameObject* made = levelButtonPrefab.Instantiate(scene(), &content->transform());
    auto* button = made ? made->GetComponent<TW_LevelButton>() : nullptr;
    if (!button) continue;
    // Two columns from the top of the content.
    if (auto* rect = made->GetComponent<ui::RectTransform>()) {
      // With the default cell, button 0 lands at (-240, -280) and button 3, right column of the
      // second row, at (240, -840).
      float column = static_cast<float>(i % 2) - 0.5f, row = static_cast<float>(i / 2) + 0.5f;
      rect->SetAnchor({0.5f, 1.0f}).SetAnchoredPosition({column * cellSize.x, -row * cellSize.y});
    }
    listLevelButtons.emplace_back(button);
    for (ui::Button* press : made->GetComponentsInChildren<ui::Button>(true)) listButtons.emplace_back(press);
  }
  // Rows are rounded up for an odd count: ten levels take 5 rows, 5 * 560 + 40 = 2840.
  content->SetSize({content->size().x, cellSize.y * static_cast<float>((GameConfig::LevelPerChapter + 1) / 2) + 40.0f});
  RefreshUi();
}

void TW_UiSelectLevel::RefreshUi() {
  int total = GameConfig::GetTotalLevel(gameMode);
  for (size_t i = 0; i < listLevelButtons.size(); ++i) {
    TW_LevelButton* button = listLevelButtons[i].get();
    if (!button) continue;
    int level = first_ + static_cast<int>(i);
    // With first_ at 21 and 25 levels in the mode, the first five buttons show and the rest are
    // hidden and not loaded.
    button->gameObject().SetActive(level <= total);
    if (level <= total) button->LoadData(level, gameMode);
  }
}

TW_LevelButton* TW_UiSelectLevel::ReachedButton() const {
  // Level 14 in a chapter starting at 11 gives index 3; a level of an earlier chapter gives a
  // negative index, one of a later chapter an index past the end.
  int index = SLSystem::GetLevelCurrentMode(gameMode) - first_;
  if (index < 0 || index >= static_cast<int>(listLevelButtons.size())) return nullptr;
  TW_LevelButton* button = listLevelButtons[static_cast<size_t>(index)].get();
  return button && button->gameObject().activeSelf() ? button : nullptr;
}

void TW_UiSelectLevel::SnapTo(const ui::RectTransform& target) {
  ui::ScrollRect* scroll = mainScrollRect.get();
  ui::RectTransform* content = containerLevels.get();
  if (!scroll || !content) return;
  const Transform& view = scroll->transform();
  float y = view.InverseTransformPoint(content->position()).y - view.InverseTransformPoint(target.position()).y -
            kSnapOffset;
  // Moves at once, with no tween. The content's own offset cancels out above, so the result is the
  // same wherever the content stood before.
  content->SetAnchoredPosition({0, y});
}

void TW_UiSelectLevel::OnEnable() {
  if (ui::RectTransform* back = backButtonRectTransform.get()) {
    back->transform().SetLocalScale({1, 1, 1});
    back->transform().SetLocalRotation(0.0f);
  }
  UiPanel::OnEnable();
  if (ui::RectTransform* content = containerLevels.get()) content->SetAnchoredPosition({0, 0});
  StartCoroutine(ShowSliders());
  // Chapter 2 ends at level 20, so it counts as passed from level 21 on and then stays at the top.
  bool passed = chapterId * GameConfig::LevelPerChapter < SLSystem::GetLevelCurrentMode(gameMode);
  if (TW_LevelButton* reached = ReachedButton(); reached && !passed) SnapTo(*reached->GetComponent<ui::RectTransform>());
}

Routine TW_UiSelectLevel::ShowSliders() {
  // The sliders count up only once their objects are awake, a frame after the screen's own.
  co_await NextFrame{};
  // The totals are read after the wait, so a LoadData made in between is still counted.
  if (UiSliderMenu* stars = starSlider.get()) stars->Init(totalStar, totalLevelInChapter * 3);
  if (UiSliderMenu* levels = levelSlider.get()) levels->Init(totalLevel, totalLevelInChapter);
}

void TW_UiSelectLevel::Base_BackButtonOnClicked() {
  DisableAllButton();
  UiPanel::Base_BackButtonOnClicked();
}

INK_REGISTER_COMPONENT(TW_UiSelectLevel)

}  // namespace ink
