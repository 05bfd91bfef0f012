/*
 * Draws a chapter's card and opens its level list. The static helpers turn a chapter number into
 * its level range and lock state, and need no card. LoadData stores chapter and mode, then draws
 * lock, preview, label, stars and completion from saved progress. The lock result is kept for the
 * press, which shows either a message or the level screen.
 */
#include "game/ui/TW_UiChapterButton.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/common/SoundManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/HalloweenModeLevelController.h"
#include "game/progress/SLSystem.h"
#include "game/progress/ShareResources.h"
#include "game/session/GameConfig.h"
#include "game/ui/MessagePool.h"
#include "game/ui/TW_UiSelectLevel.h"
#include "game/ui/UiController.h"

namespace ink {

namespace {

bool HalloweenTheme() {
  auto* theme = ThemeHandleEventManager::Instance();
  return theme && theme->themeType == ThemeType::HALLOWEEN;
}

}  // namespace

// Chapters count from 1: at ten levels each, chapter 1 starts at level 1 and chapter 3 at 21.
int TW_UiChapterButton::FirstLevel(int chapter) { return (chapter - 1) * GameConfig::LevelPerChapter + 1; }

int TW_UiChapterButton::LastLevel(int chapter, GameMode mode) {
  // Capped because the last chapter may be short: at ten per chapter and 45 levels in all, chapter
  // 5 ends at 45, not 50.
  return std::min(chapter * GameConfig::LevelPerChapter, GameConfig::GetTotalLevel(mode));
}

bool TW_UiChapterButton::IsChapterLocked(int chapter, GameMode mode) {
  int normal = SLSystem::GetLevelCurrentMode(GameMode::NORMAL);
  if (mode == GameMode::NORMAL) {
    // Rounds up to the chapter holding the level reached. At ten per chapter, level 20 gives 2 and
    // keeps chapter 3 locked, while 21 gives 3 and opens it. The division is done in double, since
    // a whole-number one would drop the fraction before the rounding.
    return static_cast<int>(std::ceil(static_cast<double>(normal) / GameConfig::LevelPerChapter)) < chapter;
  }
  // HALLOWEEN chapters open with NORMAL progress alone: chapter 1 at 30, then one every 20.
  int opensAt = HalloweenModeLevelController::LevelUnlockMode +
                HalloweenModeLevelController::LevelsPerNewChapter * (chapter - 1);
  // Chapter 2 needs 30 + 20 = 50: at NORMAL level 49 it is locked, at 50 it opens.
  return normal < opensAt;
}

std::string TW_UiChapterButton::LockedMessage(int chapter, GameMode mode) {
  if (mode == GameMode::NORMAL) return "Keep playing to unlock";
  // At ten levels per chapter this names 30 for chapter 1 and 50 for chapter 2, as IsChapterLocked
  // does. The two formulas are written separately, so a change to one must be matched in the
  // other.
  return fmt::format("Unlock to level {} in normal mode", chapter * GameConfig::LevelPerChapter * 2 + 10);
}

void TW_UiChapterButton::LoadData(int chapter, GameMode mode) {
  chapterId = chapter;
  gameMode = mode;
  // Must run before CheckCompletedChapter: both colour the background, and the current chapter's
  // colour has to be the last one set.
  CheckLockChapter();
  SetPreviewChapter();
  SetLabelLevelChapter();
  SetStarCountLevelChapter();
  CheckCompletedChapter();
  isLoaded = true;
}

void TW_UiChapterButton::CheckLockChapter() {
  // Stored for ChapterButtonOnClicked, so new progress counts there only after another LoadData.
  isLocked = IsChapterLocked(chapterId, gameMode);
  if (GameObject* lock = lockedObject.get()) lock->SetActive(isLocked);
  if (ui::RawImage* preview = previewChapterImage.get()) preview->SetColor(isLocked ? kLockedTint : Color::white());
  bool halloween = HalloweenTheme();
  if (ui::Image* background = panelBackground.get()) {
    background->SetColor(isLocked ? (halloween ? panelLockHalloween : panelLock)
                                  : (halloween ? panelUnlockHalloween : panelUnlock));
  }
}

void TW_UiChapterButton::SetPreviewChapter() {
  ui::RawImage* preview = previewChapterImage.get();
  auto* previews = ShareResources::Instance();
  // The chapter is pictured by its first level.
  if (preview && previews) preview->SetTexture(previews->GetPreview(FirstLevel(chapterId), gameMode));
}

void TW_UiChapterButton::Update() {
  // The preview is read in the background: the placeholder shows until it lands.
  ui::RawImage* preview = previewChapterImage.get();
  if (isLoaded && preview && !preview->texture()) SetPreviewChapter();
}

void TW_UiChapterButton::SetLabelLevelChapter() {
  if (ui::Text* label = labelLevelChapterText.get()) {
    label->SetText(fmt::format("Level {}-{}", FirstLevel(chapterId), LastLevel(chapterId, gameMode)));
  }
}

void TW_UiChapterButton::SetStarCountLevelChapter() {
  int first = FirstLevel(chapterId), last = LastLevel(chapterId, gameMode);
  int stars = 0;
  for (int level = first; level <= last; ++level) stars += SLSystem::GetStarInLevel(level, gameMode);
  if (ui::Text* label = labelStarCountChapterText.get()) {
    // Three stars per level: 17 earned over ten levels reads "17/30", and a short chapter of five
    // levels is counted out of 15.
    label->SetText(fmt::format("{}/{}", stars, 3 * (last - first + 1)));
  }
}

void TW_UiChapterButton::CheckCompletedChapter() {
  int reached = SLSystem::GetLevelCurrentMode(gameMode);
  int last = chapterId * GameConfig::LevelPerChapter;
  // Progress has to go past the last level: for a chapter ending at 20, reaching 20 leaves it
  // current and 21 completes it.
  if (GameObject* completed = completedLabel.get()) completed->SetActive(last < reached);
  bool current = FirstLevel(chapterId) <= reached && reached <= last;
  if (ui::Image* background = panelBackground.get(); background && current) {
    background->SetColor(HalloweenTheme() ? panelCurrentChapterHalloween : panelCurrentChapter);
  }
}

void TW_UiChapterButton::ChapterButtonOnClicked() {
  if (isLocked) {
    Log::Error("Chapter locked-- show popup");
    if (auto* messages = MessagePool::Instance()) messages->RequestMessage(LockedMessage(chapterId, gameMode), {});
    return;
  }
  UiController* hub = UiController::Instance();
  TW_UiSelectLevel* levels = hub ? hub->uiSelectLevelChapter.get() : nullptr;
  // Without the hub or its level screen the press does nothing, not even the click sound.
  if (!levels) return;
  // Filled before it is shown, so the list opens on this chapter and not on the one loaded
  // earlier.
  levels->LoadData(chapterId, gameMode);
  SoundManager::PlayClick();
  hub->ShowPanel(*levels, true);
}

INK_REGISTER_COMPONENT(TW_UiChapterButton)

}  // namespace ink
