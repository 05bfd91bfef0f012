#pragma once

#include <memory>

#include "engine/platform/sdk/Sdk.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/PrefsSandbox.h"

namespace ink::test {

// A headless game scene with the game's physics layers, over fresh saved data, with the SDK
// stand-ins stepped every frame (every ad fills unless a test changes the configuration) and the
// shipped assets.
class GameFixture : public HeadlessScene {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AfterFrame() override;

  // The SDK of the test, made by SetUp with every ad filling.
  Sdk& sdk() { return *sdk_; }
  // Restarts the SDK with another ad configuration (and whatever files the data folder now has).
  void RestartSdk(AdsConfig config);
  // The data folder: saved keys, analytics and the overriding configuration files.
  const std::filesystem::path& dataDir() const { return prefs_.dir(); }

 private:
  PrefsSandbox prefs_;
  std::unique_ptr<Sdk> sdk_;
};

}  // namespace ink::test
