/*
 * Fills the start screen with the reached level, coins and stars at each showing, and starts play
 * from its button. PlayOnClicked hides this screen, brings up the gameplay screen, sets the mode
 * and only then loads the level.
 */
#include "game/ui/UiStart.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiController.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

void UiStart::OnEnable() {
  UiPanel::OnEnable();
  // With 50 normal levels, a saved level of 51 shows as "LEVEL 50". std::clamp needs the total to
  // be at least 1.
  int reached = std::clamp(SLSystem::pLevel(), 1, GameConfig::GetTotalLevel(GameMode::NORMAL));
  if (ui::Text* text = levelText.get()) text->SetText(fmt::format("LEVEL {}", reached));
  if (UiCoinPanel* coins = coinPanel.get()) coins->UpdateTextCoin(SLSystem::pCoin());
  StartCoroutine(ShowStars());
}

Routine UiStart::ShowStars() {
  co_await NextFrame{};
  if (UiSliderMenu* stars = starSlider.get()) {
    // Three stars per level make the maximum: 50 levels give 150.
    stars->Init(GameConfig::GetTotalStars(GameMode::NORMAL), 3 * GameConfig::GetTotalLevel(GameMode::NORMAL));
  }
}

void UiStart::PlayOnClicked() {
  GameManager* game = GameManager::Instance();
  // Checked before anything changes, so without a game manager the screen stays up and usable.
  if (!game) return;
  if (auto* sound = SoundManager::Instance()) sound->Click();
  // UiPanel::OnEnable turns them on again at the next showing.
  DisableAllButton();
  // The start screen stays at the bottom of the stack, hidden under play.
  gameObject().SetActive(false);
  if (auto* screens = UiController::Instance()) screens->ShowGameplay();
  // Home always plays the normal mode, whichever mode was played last.
  game->SetGameMode(GameMode::NORMAL);
  game->LoadLevel(SLSystem::pLevel(), true, false);
}

INK_REGISTER_COMPONENT(UiStart)

}  // namespace ink
