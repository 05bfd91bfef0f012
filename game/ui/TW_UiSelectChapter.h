#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/session/GameMode.h"
#include "game/ui/UiPanel.h"

namespace ink {

class TW_UiChapterButton;
class TW_UiSelectLevel;

// The chapter list of one mode: a scrolling column of chapter buttons under the stars of the
// whole mode. The first showing starts at the top; later ones scroll to the chapter of the level
// reached. Its back button spins away before the screen closes.
class TW_UiSelectChapter final : public UiPanel {
 public:
  static constexpr int kChapterButtons = 50;
  static constexpr float kSnapOffset = 300.0f;
  static constexpr float kSnapSeconds = 0.3f;
  static constexpr float kBackSeconds = 0.3f;

  Ref<ui::Text> labelTotalStarText;
  Prefab chapterButtonPrefab;
  Ref<ui::RectTransform> containerLevel;
  std::vector<Ref<TW_UiChapterButton>> listChapterButtons;
  bool isLoaded = false;
  int chapterAmount = 0;
  Ref<TW_UiSelectLevel> selectLevelUi;
  Ref<ui::RectTransform> backButtonRectTransform;
  Ref<ui::ScrollRect> mainScrollRect;
  GameMode gameMode = GameMode::NORMAL;
  Ref<GameObject> labelChapterNormal, labelChapterHalloween;
  // The height of one chapter row, canvas pixels, so the content fits the chapters shown.
  float rowHeight = 0.0f;

  void SetupGameMode(GameMode mode) { gameMode = mode; }
  void GenerateChapters();
  void RefreshChapters();
  void SnapTo(const ui::RectTransform& target);
  void Base_BackButtonOnClicked() override;

 protected:
  void OnEnable() override;

 private:
  void LoadButtons();
};

}  // namespace ink
