#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/session/GameMode.h"
#include "game/ui/UiPanel.h"

namespace ink {

class TW_LevelButton;
class UiSliderMenu;

// The levels of one chapter: ten level buttons under the chapter's range and stars, with sliders
// for the stars and the levels passed. It opens scrolled to the level reached when that level
// lies in the chapter.
class TW_UiSelectLevel final : public UiPanel {
 public:
  static constexpr float kSnapOffset = 300.0f;  // canvas pixels below the top a snapped button sits

  Ref<ui::Text> labelTotalStarText;
  Ref<ui::Text> labelLevelSelectText;
  Prefab levelButtonPrefab;
  Ref<ui::RectTransform> containerLevels;
  std::vector<Ref<TW_LevelButton>> listLevelButtons;
  Ref<UiSliderMenu> starSlider, levelSlider;
  Ref<ui::RectTransform> backButtonRectTransform;
  Ref<ui::ScrollRect> mainScrollRect;
  int chapterId = 1;
  int totalStar = 0;
  int totalLevel = 0;
  int totalLevelInChapter = 0;
  GameMode gameMode = GameMode::NORMAL;
  // The room one level button takes in the two-column grid, canvas pixels.
  Vector2 cellSize{480.0f, 560.0f};

  void LoadData(int pChapter, GameMode mode);
  void GenerateButtonlevel();
  void RefreshUi();
  void SnapTo(const ui::RectTransform& target);
  void Base_BackButtonOnClicked() override;

 protected:
  void OnEnable() override;

 private:
  // The button of the level reached, when it lies in the chapter.
  TW_LevelButton* ReachedButton() const;
  Routine ShowSliders();
  int first_ = 1;
};

}  // namespace ink
