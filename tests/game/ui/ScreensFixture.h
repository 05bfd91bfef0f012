#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/UiController.h"
#include "tests/game/GameFixture.h"
#include "engine/platform/sdk/AdsConfig.h"
#include "tests/support/AssetsSandbox.h"

namespace ink {
class GameManager;
class GameObject;
class UiPanelController;
}  // namespace ink

namespace ink::test {

// The game scene as the game assembles it (every screen, the hub, the popup stack, the coin
// flight, sound, the theme and analytics), over level files of its own (levels 1 to kLevels of
// both modes, empty but for their LevelManager). The game does not start a level by itself.
class ScreensFixture : public GameFixture {
 protected:
  static constexpr int kLevels = 60;

  void SetUp() override;

  UiController& hub() { return *hub_; }
  GameManager& game() { return *game_; }
  UiPanelController& panels();
  // Loads a level of the current mode and lets its load finish.
  void Play(int level);
  // The names of the screens on the stack, from the bottom.
  std::vector<std::string> Stack();
  // The win flow's usual last step.
  static std::function<void()> ShowWin();
  // Every rewarded ad is granted at once from now on (the ad service's test switch).
  void GrantRewards();
  // How many coins of the flight have landed.
  static int CoinsLanded();

  // How the test ad network answers; derived fixtures set it before SetUp.
  AdsMode adsMode_ = AdsMode::Fill;
  // How the game opens: on the play screen with no level (the tests drive play directly), or as
  // it does for a player on the first launch (straight into level 1) or a later one (home).
  // Derived fixtures set it before SetUp.
  enum class Opening { PlayScreen, FirstLaunch, LaterLaunch };
  Opening opening_ = Opening::PlayScreen;

 private:
  AssetsSandbox assets_;
  UiController* hub_ = nullptr;
  GameManager* game_ = nullptr;
};

// Whether the object is shown in the scene.
bool Shown(const Component& c);

}  // namespace ink::test
