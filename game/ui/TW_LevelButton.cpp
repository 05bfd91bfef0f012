/*
 * Draws a level's card from saved progress and starts the level when pressed. LoadData stores the
 * level and mode before the drawing steps, which all read them. Update keeps asking for the
 * preview while there is none. A press on an open level sets the mode, clears the panels, shows
 * the gameplay screen and then loads.
 */
#include "game/ui/TW_LevelButton.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/common/SoundManager.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/progress/SLSystem.h"
#include "game/progress/ShareResources.h"
#include "game/session/GameManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/TW_UiChapterButton.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

// Worked out from saved progress at each call: with level 7 reached, 7 is open and 8 is locked.
bool TW_LevelButton::locked() const { return SLSystem::GetLevelCurrentMode(gameMode) < levelId; }

void TW_LevelButton::LoadData(int pLevel, GameMode mode) {
  levelId = pLevel;
  gameMode = mode;
  SetStarsImageLevel();
  SetTextLevel();
  SetPreviewLevel();
  // Until now Update must not ask for a preview, as it would fetch that of the default level 1.
  loaded_ = true;
}

void TW_LevelButton::SetStarsImageLevel() {
  int stars = SLSystem::GetStarInLevel(levelId, gameMode);
  for (size_t i = 0; i < starsImage.size(); ++i) {
    // Two stars light images 0 and 1 and leave image 2 unlit.
    if (ui::Image* star = starsImage[i].get()) star->SetSprite(static_cast<int>(i) < stars ? highlighImg : unHighlightImg);
  }
}

void TW_LevelButton::SetTextLevel() {
  if (ui::Text* label = labelLevelText.get()) label->SetText(fmt::format("LEVEL {}", levelId));
  int reached = SLSystem::GetLevelCurrentMode(gameMode);
  auto* theme = ThemeHandleEventManager::Instance();
  bool halloween = theme && theme->themeType == ThemeType::HALLOWEEN;
  bool isLocked = locked();
  if (ui::RawImage* preview = previewLevelImage.get()) {
    preview->SetColor(isLocked ? TW_UiChapterButton::kLockedTint : Color::white());
  }
  if (GameObject* lock = lockedObject.get()) lock->SetActive(isLocked);
  if (ui::Image* background = panelBackground.get()) {
    Color color = isLocked ? (halloween ? panelLockHalloween : panelLock) : (halloween ? panelUnlockHalloween : panelUnlock);
    // The level reached is never locked, so this replaces only the unlocked colour. With 7
    // reached, 6 looks passed, 7 current and 8 locked.
    if (reached == levelId) color = halloween ? panelCurrentHalloween : panelCurrent;
    background->SetColor(color);
  }
}

void TW_LevelButton::SetPreviewLevel() {
  ui::RawImage* preview = previewLevelImage.get();
  auto* previews = ShareResources::Instance();
  if (preview && previews) preview->SetTexture(previews->GetPreview(levelId, gameMode));
}

void TW_LevelButton::Update() {
  ui::RawImage* preview = previewLevelImage.get();
  // Covers a preview that wasn't available in LoadData; once a texture is set, this is only a
  // check.
  if (loaded_ && preview && !preview->texture()) SetPreviewLevel();
}

void TW_LevelButton::LevelButtonOnClicked() {
  // Asks progress again at the press, so it doesn't depend on how the card was last drawn.
  if (locked()) {
    Log::Error("Level locked-- show popup");
    if (auto* messages = MessagePool::Instance()) messages->RequestMessage("Keep playing to unlock", {});
    return;
  }
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // LoadLevel is given no mode, so the mode has to be set before it.
  game->SetGameMode(gameMode);
  SoundManager::PlayClick();
  if (auto* panels = UiPanelController::Instance()) panels->ClearPanel();
  if (auto* hub = UiController::Instance()) hub->ShowGameplay();
  game->LoadLevel(levelId, false, false);
}

INK_REGISTER_COMPONENT(TW_LevelButton)

}  // namespace ink
