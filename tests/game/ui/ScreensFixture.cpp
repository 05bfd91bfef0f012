#include "tests/game/ui/ScreensFixture.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/GameScenes.h"
#include "game/services/MasterControl.h"
#include "game/session/GameManager.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiPanelController.h"

namespace ink::test {

namespace {

void WriteLevel(const std::filesystem::path& file, int n) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << fmt::format(R"({{"name": "Level {}", "components": [{{"type": "LevelManager"}}]}})", n);
}

}  // namespace

bool Shown(const Component& c) { return c.gameObject().activeInHierarchy(); }

void ScreensFixture::SetUp() {
  GameFixture::SetUp();
  savedRoot_ = AssetPaths::root();
  if (adsMode_ != AdsMode::Fill) RestartSdk(AdsConfig::Load(savedRoot_, dataDir(), adsMode_));
  // The shipped sprites, fonts and skeletons, with levels of our own.
  for (const char* folder : {"sprites", "fonts", "skeletons", "sounds", "config"}) {
    std::filesystem::create_directory_symlink(savedRoot_ / folder, assets_.path() / folder);
  }
  for (int n = 1; n <= kLevels; ++n) {
    WriteLevel(assets_.path() / "resources" / "Level" / fmt::format("Level {}.json", n), n);
    WriteLevel(assets_.path() / "resources" / "LevelMode/Halloween/Level" / fmt::format("LevelHLW {}.json", n), n);
  }
  AssetPaths::SetRoot(assets_.path());
  SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
  GameScenes::BuildServices(scene());
  GameSceneLayout::Build(scene(), {});
  game_ = GameManager::Instance();
  game_->startAtReachedLevel = false;
  hub_ = UiController::Instance();
  Step();
}

void ScreensFixture::TearDown() {
  GameFixture::TearDown();
  AssetPaths::SetRoot(savedRoot_);
}

UiPanelController& ScreensFixture::panels() { return *UiPanelController::Instance(); }

void ScreensFixture::Play(int level) {
  game().LoadLevel(level, false, false);
  Step(2);
}

std::vector<std::string> ScreensFixture::Stack() {
  std::vector<std::string> names;
  for (UiPanel* panel : panels().stack()) names.emplace_back(ComponentRegistry::NameOf(*panel));
  return names;
}

void ScreensFixture::GrantRewards() { MasterControl::Instance()->turnOffAdsForTest = true; }

int ScreensFixture::CoinsLanded() {
  int landed = 0;
  for (const auto& coin : CoinMoveController::Instance()->listCoins) landed += coin->gameObject().activeSelf() ? 0 : 1;
  return landed;
}

std::function<void()> ScreensFixture::ShowWin() {
  return [] {
    if (auto* hub = UiController::Instance()) hub->ShowWinScreen();
  };
}

}  // namespace ink::test
