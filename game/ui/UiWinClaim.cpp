/*
 * Shows the coins on offer, then counts the claim up on the coin counter and hands over to
 * WinContinuation. Load sets the starting total and the claim; Collect and Multiply both lead to
 * FlyClaim. Of these, Multiply alone writes to the saved coins. The steps during the flight only
 * change the display, which ends on the saved total.
 */
#include "game/ui/UiWinClaim.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/progress/SLSystem.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/WinContinuation.h"

namespace ink {

void UiWinClaim::Load(int coins, int claim) {
  pCoin = coins;
  coinClaim = claim;
  if (UiCoinPanel* counter = coinPanel.get()) counter->UpdateTextCoin(pCoin);
  ShowClaim();
}

void UiWinClaim::ShowClaim() {
  if (ui::Text* text = coinClaimText.get()) text->SetText(fmt::format("x{}", coinClaim));
}

void UiWinClaim::Collect() {
  if (coinClaim >= 1) {
    // The float division keeps the fraction for the running sum: a claim of 20 gives 1.33 per
    // landing, shown as 1, then 2.
    FlyClaim(static_cast<float>(coinClaim) / static_cast<float>(kCoinsPerFlight));
  } else {
    WinContinuation::Continue();
  }
}

void UiWinClaim::Multiply(int multiplier) {
  UiCoinPanel* counter = coinPanel.get();
  if (!counter) return;
  Ref<UiWinClaim> self(this);
  Tweens::Scale(counter->transform(), 1.3f, 0.2f).OnComplete([self, multiplier] {
    UiWinClaim* claim = self.get();
    if (!claim || !claim->coinPanel) return;
    // The base claim was paid with the win; this adds the rest of the multiplied one, in one write.
    int64_t multiplied = static_cast<int64_t>(claim->coinClaim) * multiplier;
    // The product is formed in 64 bits and capped before narrowing, so a huge claim cannot
    // overflow. A claim of 30 times 3 gives 90: 60 more coins are saved, and each landing then
    // shows 6.
    int total = static_cast<int>(std::min<int64_t>(multiplied, std::numeric_limits<int>::max()));
    SLSystem::AddCoins(total - claim->coinClaim);
    claim->coinClaim = total;
    claim->ShowClaim();
    Tweens::Scale(claim->coinPanel->transform(), 1.0f, 0.1f).OnComplete([self] {
      // Whole coins per landing; the end shows the saved total whatever is left over.
      if (self) self->FlyClaim(static_cast<float>(self->coinClaim / kCoinsPerFlight));
    });
  });
}

void UiWinClaim::FlyClaim(float perCoin) {
  CoinMoveController* flight = CoinMoveController::Instance();
  ui::RectTransform* from = fromRectt.get();
  ui::RectTransform* to = toRectt.get();
  if (!flight || !from || !to) {
    // Without a flight or its end points the counter jumps straight to the saved total, and the
    // game still goes on.
    if (UiCoinPanel* counter = coinPanel.get()) counter->UpdateTextCoin(SLSystem::pCoin());
    WinContinuation::Continue();
    return;
  }
  Ref<UiWinClaim> self(this);
  // Shared ownership keeps one sum alive across landings, after this method has returned.
  auto running = std::make_shared<float>(0.0f);
  flight->CoinMoving(
      *from, *to, kCoinBurstSeconds, kCoinFlightSeconds,
      [self, running, perCoin] {
        *running += perCoin;
        if (self && self->coinPanel) {
          self->coinPanel->UpdateTextCoin(SLSystem::CoinSum(self->pCoin, static_cast<int>(*running)));
        }
      },
      [self] {
        if (!self) return;
        if (self->coinPanel) self->coinPanel->UpdateTextCoin(SLSystem::pCoin());
        WinContinuation::Continue();
      });
}

INK_REGISTER_COMPONENT(UiWinClaim)

}  // namespace ink
