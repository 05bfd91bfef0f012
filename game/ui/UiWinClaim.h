#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ink {

class UiCoinPanel;

// The win screen's claim: the amount on offer ("x30"), its multiplication after a rewarded ad,
// and the coin count-up that flies it to the counter before the game goes on (WinContinuation).
class UiWinClaim final : public Behaviour {
 public:
  static constexpr int kCoinsPerFlight = 15;
  static constexpr float kCoinBurstSeconds = 0.2f;
  static constexpr float kCoinFlightSeconds = 0.6f;

  Ref<ui::Text> coinClaimText;
  Ref<UiCoinPanel> coinPanel;
  Ref<ui::RectTransform> fromRectt, toRectt;  // where flying coins start and land
  int coinClaim = 150;
  // The coin total from before the level's reward: where the counter starts.
  int pCoin = 0;

  // Shows the counter at `coins` and `claim` on offer.
  void Load(int coins, int claim);
  // Flies the claim as it stands to the counter and goes on; with nothing to claim, goes on at once.
  void Collect();
  // Pays the rest of the claim times `multiplier` (the base was paid with the win), then flies it.
  void Multiply(int multiplier);

 private:
  // Flies the claim to the counter, adding `perCoin` to the shown gain at each landing (the
  // counter shows its whole part), then shows the saved total and goes on.
  void FlyClaim(float perCoin);
  void ShowClaim();
};

}  // namespace ink
