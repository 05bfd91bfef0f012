#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/sdk/Sdk.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/TempDir.h"

namespace ink::test {

// A headless game scene with the game's physics layers, over fresh saved data, with the SDK
// stand-ins stepped every frame (every ad fills unless a test changes the configuration) and the
// shipped assets.
class GameFixture : public HeadlessScene {
 protected:
  void SetUp() override;
  void AfterFrame() override;
  EngineContext::RunOptions StartOptions() const override;

  // The SDK of the test, made by SetUp with every ad filling.
  Sdk& sdk() { return *EngineContext::sdk(); }
  // Restarts the SDK with another ad configuration (and whatever files the data folder now has).
  void RestartSdk(AdsConfig config);
  // The data folder: saved keys, analytics and the overriding configuration files.
  const std::filesystem::path& dataDir() const { return data_.path(); }

  // The names of the analytics events logged so far, in order.
  std::vector<std::string> EventNames();
  // How many analytics events of that name were logged.
  int EventCount(std::string_view name);
  bool Logged(std::string_view name) { return EventCount(name) > 0; }
  // Steps frames until `done` holds or `seconds` have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, float seconds);

 private:
  TempDir data_;
};

}  // namespace ink::test
