#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Singleton.h"
#include "engine/ui/RectTransform.h"

namespace ink {

// Flies a burst of coins from one screen element to another: they burst out around the start,
// then each flies to the target and reports its landing. Everything runs on real time, so it
// also plays over a paused game. The coins are a pool of kPoolSize copies of the coin template,
// made on the first flight and reused by every later one.
class CoinMoveController final : public Singleton<CoinMoveController> {
 public:
  static constexpr int kPoolSize = 15;
  static constexpr float kBurstRadiusMin = 1.5f;  // world units
  static constexpr float kBurstRadiusMax = 2.3f;
  static constexpr float kBurstPause = 0.2f;      // seconds between the burst and the flight
  static constexpr float kMaxFlightDelay = 0.2f;  // seconds, random per coin
  static constexpr float kShortestFlight = 0.8f;  // share of durationStep2
  static constexpr float kEndMargin = 0.6f;       // seconds after the last landing could be

  // The coin template: a UI object, made under the controller.
  Prefab coinPrefab;
  std::vector<Ref<ui::RectTransform>> listCoins;

  // Bursts every coin out from `from` over `durationStep1` seconds, then flies each to `to` in
  // about `durationStep2` seconds; `stepCallback` runs at each landing, `endCallback` once after
  // durationStep1 + durationStep2 + kBurstPause + kEndMargin seconds. A new flight cancels the
  // end of the one before (whose coins still land and report).
  void CoinMoving(ui::RectTransform& from, ui::RectTransform& to, float durationStep1, float durationStep2,
                  std::function<void()> stepCallback, std::function<void()> endCallback);
  // Stops and hides every coin.
  void ResetPool();

 private:
  Routine Flight(Ref<ui::RectTransform> from, Ref<ui::RectTransform> to, float durationStep1, float durationStep2,
                 std::function<void()> stepCallback, std::function<void()> endCallback);
  void BuildPool();
};

}  // namespace ink
