#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/sdk/AdsConfig.h"
#include "engine/platform/sdk/SdkDispatcher.h"
#include "engine/platform/sdk/SdkRandom.h"
#include "engine/platform/sdk/TestAdScreen.h"

namespace ink {

// What the ad SDK stand-ins share: their configuration, worker, random source, the full-screen
// ad slot, whether the network can be reached, and the clocks. Owned by Sdk.
struct SdkContext {
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;

  SdkContext(const AdsConfig& config_, SdkDispatcher& dispatcher_, SdkRandom& random_, TestAdScreen& screen_,
             UtcClock utcNow_)
      : config(config_), dispatcher(dispatcher_), random(random_), screen(screen_), reachable(config_.reachable),
        utcNow(std::move(utcNow_)), mainThread(std::this_thread::get_id()) {}

  bool onMainThread() const { return std::this_thread::get_id() == mainThread; }
  // Whether a load fills: null if it does, else the error it fails with. Draws from `random` only
  // when the network is reachable, so a seeded run repeats. Any thread.
  const std::string* LoadFailure(double fillRate) const {
    if (!reachable.load()) return &config.errors.noNetwork;
    return random.Chance(fillRate) ? nullptr : &config.errors.noFill;
  }

  const AdsConfig& config;
  SdkDispatcher& dispatcher;
  SdkRandom& random;
  // Main thread only.
  TestAdScreen& screen;
  // Whether loads can reach the network now; starts as configured. Any thread.
  std::atomic<bool> reachable;
  // The UTC wall clock (app-open ads' load time and expiry); tests may set their own.
  UtcClock utcNow;
  std::thread::id mainThread;
};

}  // namespace ink
