/*
 * Prepares a headless scene for game tests: physics layers, loaded progress and a running SDK that
 * shares the test's temporary data folder. The base scene comes up first, then layers and saved
 * data, then the SDK, which AfterFrame advances once per frame.
 */
#include "tests/game/GameFixture.h"

#include <cmath>

#include "engine/core/AssetPaths.h"
#include "engine/core/Time.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameLayers.h"

namespace ink::test {

namespace {

SdkOptions TestOptions(AdsConfig config, const std::filesystem::path& dataDir) {
  SdkOptions options;
  options.ads = std::move(config);
  options.assetsDir = AssetPaths::root();
  options.dataDir = dataDir;
  // A fixed seed keeps the SDK's random choices the same from run to run.
  options.seed = 7;
  options.dispatch = SdkDispatcher::Mode::Lockstep;
  options.keepEvents = true;
  return options;
}

}  // namespace

EngineContext::RunOptions GameFixture::StartOptions() const {
  EngineContext::RunOptions options = HeadlessScene::StartOptions();
  options.dataDir = dataDir();
  return options;
}

void GameFixture::SetUp() {
  HeadlessScene::SetUp();
  GameLayers::Register();
  SLSystem::LoadData();
  RestartSdk(AdsConfig::Load(AssetPaths::root(), dataDir(), AdsMode::Fill));
}

void GameFixture::AfterFrame() {
  // Unscaled time keeps the SDK moving while the game is paused; with no SDK running the frame
  // does nothing here.
  if (Sdk* running = EngineContext::sdk()) running->Update(Time::unscaledDeltaTime());
}

void GameFixture::RestartSdk(AdsConfig config) { EngineContext::StartSdk(TestOptions(std::move(config), dataDir())); }

std::vector<std::string> GameFixture::EventNames() {
  std::vector<std::string> names;
  for (const auto& e : sdk().analytics().events()) names.push_back(e.value("name", ""));
  return names;
}

int GameFixture::EventCount(std::string_view name) {
  int count = 0;
  for (const auto& e : sdk().analytics().events()) count += e.value("name", "") == name ? 1 : 0;
  return count;
}

bool GameFixture::StepUntil(const std::function<bool()>& done, float seconds) {
  // The extra frame covers rounding in seconds / kFrame. The condition is tested before each step,
  // so one that already holds costs no frame.
  for (long frame = std::lround(seconds / kFrame) + 1; frame > 0; --frame) {
    if (done()) return true;
    Step();
  }
  // Catches a condition that became true in the last step.
  return done();
}

}  // namespace ink::test
