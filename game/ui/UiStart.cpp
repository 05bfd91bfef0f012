#include "game/ui/UiStart.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiController.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

void UiStart::OnEnable() {
  UiPanel::OnEnable();
  GameManager* game = GameManager::Instance();
  GameMode mode = game ? game->gameMode : GameMode::NORMAL;
  int reached = std::min(SLSystem::GetLevelCurrentMode(mode), GameConfig::GetTotalLevel(mode));
  if (ui::Text* text = levelText.get()) text->SetText(fmt::format("LEVEL {}", reached));
  if (UiSliderMenu* stars = starSlider.get()) {
    stars->Init(GameConfig::GetTotalStars(mode), 3 * GameConfig::GetTotalLevel(mode));
  }
  if (UiCoinPanel* coins = coinPanel.get()) coins->UpdateTextCoin(SLSystem::pCoin());
}

void UiStart::PlayOnClicked() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (auto* sound = SoundManager::Instance()) sound->Click();
  DisableAllButton();
  // The start screen stays at the bottom of the stack, hidden under play.
  gameObject().SetActive(false);
  if (auto* screens = UiController::Instance()) screens->ShowGameplay();
  game->LoadLevel(SLSystem::GetLevelCurrentMode(game->gameMode), true, false);
}

INK_REGISTER_COMPONENT(UiStart)

}  // namespace ink
