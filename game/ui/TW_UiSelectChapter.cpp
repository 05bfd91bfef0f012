/*
 * Fills and scrolls the list of chapters for one game mode. Each time the screen is enabled it
 * resets the back button, sums the mode's stars, loads the level screen with chapter 1 and works
 * out how many chapters there are. The first time it then creates a fixed pool of chapter buttons;
 * later it reuses the pool and scrolls to the chapter reached. OnEnable reads gameMode, so
 * SetupGameMode has to run before the screen is shown.
 */
#include "game/ui/TW_UiSelectChapter.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/ui/TW_UiChapterButton.h"
#include "game/ui/TW_UiSelectLevel.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void TW_UiSelectChapter::OnEnable() {
  if (ui::RectTransform* back = backButtonRectTransform.get()) {
    // The spin and shrink of the last press may still be running and would overwrite the reset
    // below.
    Tweens::Kill(back->transform());
    back->transform().SetLocalScale({1, 1, 1});
    back->transform().SetLocalRotation(0.0f);
  }
  UiPanel::OnEnable();
  SetTypeButtons(ui::ButtonTransition::Scale);  // the way out took the presses' response away
  int total = GameConfig::GetTotalLevel(gameMode);
  int stars = 0;
  for (int level = 1; level <= total; ++level) stars += SLSystem::GetStarInLevel(level, gameMode);
  if (ui::Text* label = labelTotalStarText.get()) label->SetText(fmt::format("{}/{}", stars, total * 3));
  if (TW_UiSelectLevel* levels = selectLevelUi.get()) levels->LoadData(1, gameMode);
  // Rounds up so that a partly filled last chapter counts: at ten levels per chapter, 95 levels
  // give (95 + 9) / 10 = 10 chapters.
  chapterAmount = (total + GameConfig::LevelPerChapter - 1) / GameConfig::LevelPerChapter;
  if (!isLoaded) {
    GenerateChapters();
  } else {
    RefreshChapters();
  }
  bool halloween = gameMode == GameMode::HALLOWEEN;
  if (GameObject* title = labelChapterHalloween.get()) title->SetActive(halloween);
  if (GameObject* title = labelChapterNormal.get()) title->SetActive(!halloween);
}

void TW_UiSelectChapter::LoadButtons() {
  for (size_t i = 0; i < listChapterButtons.size(); ++i) {
    TW_UiChapterButton* button = listChapterButtons[i].get();
    if (!button) continue;
    bool shown = static_cast<int>(i) < chapterAmount;
    button->gameObject().SetActive(shown);
    if (shown) button->LoadData(static_cast<int>(i) + 1, gameMode);
  }
  if (ui::RectTransform* content = containerLevel.get()) {
    // Stops a snap left from an earlier showing, which would pull the content away from the top
    // position set below.
    ui::UiTweens::KillPlacement(*content);
    // Chapters beyond the pool get no button, so the height stops at the pool size. The extra half
    // row is room at the bottom: 12 rows of 200 give 2400 + 100 = 2500.
    int rows = std::min(chapterAmount, kChapterButtons);
    if (rowHeight > 0.0f) content->SetSize({content->size().x, rowHeight * static_cast<float>(rows) + rowHeight * 0.5f});
    content->SetAnchoredPosition({0, 0});
  }
  if (ui::ScrollRect* scroll = mainScrollRect.get()) scroll->StopMovement();
}

void TW_UiSelectChapter::GenerateChapters() {
  if (isLoaded) return;
  ui::RectTransform* content = containerLevel.get();
  if (!content) return;
  // Set only once the container is known, so a showing without one leaves the next showing free to
  // try again.
  isLoaded = true;
  for (int i = 0; i < kChapterButtons; ++i) {
    GameObject* made = chapterButtonPrefab.Instantiate(scene(), &content->transform());
    auto* button = made ? made->GetComponent<TW_UiChapterButton>() : nullptr;
    if (!button) continue;
    // One column from the top of the content.
    if (auto* rect = made->GetComponent<ui::RectTransform>()) {
      // Places row centres: with rows of 200, the first sits at -100 and the second at -300.
      rect->SetAnchor({0.5f, 1.0f}).SetAnchoredPosition({0, -rowHeight * (static_cast<float>(i) + 0.5f)});
    }
    listChapterButtons.emplace_back(button);
    for (ui::Button* press : made->GetComponentsInChildren<ui::Button>(true)) listButtons.emplace_back(press);
  }
  LoadButtons();
}

void TW_UiSelectChapter::RefreshChapters() {
  LoadButtons();
  // Rounds up as well: level 10 belongs to chapter 1, level 11 to chapter 2.
  int chapter = (SLSystem::GetLevelCurrentMode(gameMode) + GameConfig::LevelPerChapter - 1) / GameConfig::LevelPerChapter;
  auto index = static_cast<size_t>(chapter - 1);
  // A reached level of 0 gives chapter 0, whose index wraps to a huge value, so chapter is tested
  // before the index is used.
  TW_UiChapterButton* target = chapter >= 1 && index < listChapterButtons.size() ? listChapterButtons[index].get() : nullptr;
  if (!target || !target->gameObject().activeSelf()) {
    Log::Error("Snap code wrong");
    return;
  }
  SnapTo(*target->GetComponent<ui::RectTransform>());
}

void TW_UiSelectChapter::SnapTo(const ui::RectTransform& target) {
  ui::ScrollRect* scroll = mainScrollRect.get();
  ui::RectTransform* content = containerLevel.get();
  if (!scroll || !content) return;
  const Transform& view = scroll->transform();
  // Both points are measured in the scroll view's space, and the target moves with the content, so
  // the current scroll cancels out. A target 700 below the content's origin gives 700 - 300 = 400.
  float y = view.InverseTransformPoint(content->position()).y - view.InverseTransformPoint(target.position()).y -
            kSnapOffset;
  ui::UiTweens::AnchorPosY(*content, y, kSnapSeconds).SetUpdate(true);
}

void TW_UiSelectChapter::Base_BackButtonOnClicked() {
  DisableAllButton();
  SoundManager::PlayClick();
  SetTypeButtons(ui::ButtonTransition::None);
  // Captures nothing and looks the controllers up when it runs, since that may be after the spin.
  auto leave = [] {
    if (auto* hub = UiController::Instance()) hub->LoadingScreen();
    if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  };
  ui::RectTransform* back = backButtonRectTransform.get();
  if (!back) {
    leave();
    return;
  }
  Tweens::Scale(back->transform(), 0.0f, kBackSeconds).SetUpdate(true);
  // Only the turn carries the callback; the shrink lasts just as long, so both are done when the
  // screen leaves.
  Tweens::Rotate(back->transform(), back->transform().rotation() + 360.0f, kBackSeconds).SetUpdate(true).OnComplete(leave);
}

INK_REGISTER_COMPONENT(TW_UiSelectChapter)

}  // namespace ink
