#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// One ad-revenue event sent to the install-attribution service.
struct AttributionRevenue {
  // In full; it never goes to a log.
  std::string eventToken;
  double amount = 0.0;
  std::string currency;
};

// The local stand-in for the install-attribution SDK: ad revenue by event token, logged with the
// token masked and kept for the run. Any thread.
class AttributionClient {
 public:
  // Sends `amount` of `currency` under the event token. An empty token or currency, or an amount
  // that is negative or not a number, is logged as a warning and dropped.
  void TrackAdRevenue(std::string_view eventToken, double amount, std::string_view currency);
  // Everything sent this run, in order.
  std::vector<AttributionRevenue> trackedRevenue() const;

 private:
  mutable std::mutex mutex_;
  std::vector<AttributionRevenue> sent_;
};

}  // namespace ink
