/*
 * Validates ad revenue, then logs it with the token masked and appends it to a list guarded by a
 * mutex.
 */
#include "engine/platform/sdk/AttributionClient.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/sdk/MaskSecret.h"

namespace ink {

void AttributionClient::TrackAdRevenue(std::string_view eventToken, double amount, std::string_view currency) {
  // NaN is not below zero, so the finite test has to catch it. An amount of exactly 0 is accepted.
  if (eventToken.empty() || currency.empty() || !std::isfinite(amount) || amount < 0.0) {
    Log::Warning("attribution: ad revenue {} '{}' for event {} is not valid; dropped", amount, currency,
                 MaskSecret(eventToken));
    return;
  }
  Log::Info("attribution: ad revenue {} {} for event {}", amount, currency, MaskSecret(eventToken));
  std::lock_guard lock(mutex_);
  sent_.push_back({std::string(eventToken), amount, std::string(currency)});
}

std::vector<AttributionRevenue> AttributionClient::trackedRevenue() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so callers can read it while tracking goes on.
  return sent_;
}

}  // namespace ink
