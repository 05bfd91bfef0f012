/*
 * Builds the complete game scene over a sandbox of assets and gives the screen tests short ways to
 * drive it. Set-up order matters: files and saved keys come first, then the services, then the
 * scene that reads them, and a last frame lets the scene start. The helpers look up the panel, ad
 * and coin singletons when called, so they work only after set-up.
 */
#include "tests/game/ui/ScreensFixture.h"


#include <fmt/format.h>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/GameScenes.h"
#include "game/services/MasterControl.h"
#include "game/session/GameManager.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiPanelController.h"

namespace ink::test {

// An object that is active itself but sits under a hidden parent counts as not shown.
bool Shown(const Component& c) { return c.gameObject().activeInHierarchy(); }

void ScreensFixture::SetUp() {
  GameFixture::SetUp();
  // The base fixture has already started the SDK, so a restart is needed only for a mode other
  // than Fill.
  if (adsMode_ != AdsMode::Fill) RestartSdk(AdsConfig::Load(assets_.shipped(), dataDir(), adsMode_));
  // The shipped sprites, fonts and skeletons, with levels of our own.
  for (const char* folder : {"sprites", "fonts", "skeletons", "sounds", "config"}) {
    // Linking throws if the name already exists, so the sandbox must not hold these folders yet.
    std::filesystem::create_directory_symlink(assets_.shipped() / folder, assets_.path() / folder);
  }
  for (int n = 1; n <= kLevels; ++n) {
    assets_.WriteLevel(fmt::format("Level/Level {}", n), n);
    assets_.WriteLevel(fmt::format("LevelMode/Halloween/Level/LevelHLW {}", n), n);
  }
  // The shipped skin catalogue, for the shop.
  std::filesystem::create_directory_symlink(assets_.shipped() / "resources" / "Skins",
                                            assets_.path() / "resources" / "Skins");
  // The sandbox must be in use before the next line resolves the skeleton folder.
  assets_.Use();
  SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
  GameScenes::BuildServices(scene());
  // Has to be stored before the scene is built and stepped, or the game would treat this as a
  // first launch.
  if (opening_ != Opening::FirstLaunch) PlayerPrefs::SetInt(UiMenu::FIRST_RUN_KEY, 1);
  GameSceneLayout::Build(scene(), {{}, false, opening_ == Opening::PlayScreen});
  game_ = GameManager::Instance();
  // Switched off before the first frame, so the game does not load a level by itself.
  game_->startAtReachedLevel = false;
  hub_ = UiController::Instance();
  Step();
}

UiPanelController& ScreensFixture::panels() { return *UiPanelController::Instance(); }

void ScreensFixture::Play(int level) {
  game().LoadLevel(level, false, false);
  Step(2);
}

std::vector<std::string> ScreensFixture::Stack() {
  std::vector<std::string> names;
  // Gives the registered component name, such as UiMenu, and not the name of the game object.
  for (UiPanel* panel : panels().stack()) names.emplace_back(ComponentRegistry::NameOf(*panel));
  return names;
}

void ScreensFixture::GrantRewards() { MasterControl::Instance()->turnOffAdsForTest = true; }

int ScreensFixture::CoinsLanded() {
  int landed = 0;
  // A coin is switched off when it lands, so inactive pool entries are what is counted; an empty
  // pool gives 0.
  for (const auto& coin : CoinMoveController::Instance()->listCoins) landed += coin->gameObject().activeSelf() ? 0 : 1;
  return landed;
}

std::function<void()> ScreensFixture::ShowWin() {
  return [] {
    // The hub is looked up when the callback runs, not when it is made, so a late call after the
    // scene is gone does nothing.
    if (auto* hub = UiController::Instance()) hub->ShowWinScreen();
  };
}

}  // namespace ink::test
