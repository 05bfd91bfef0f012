#pragma once

#include <string>

#include "engine/core/InvokeHandle.h"
#include "engine/platform/sdk/AdTypes.h"

namespace ink {

// One ad format of the mediation adapter: its ad unit, the failed loads in a row and the
// back-off's pending reload.
class AdSlot {
 public:
  static constexpr int MAX_RETRY_EXPONENT = 6;  // back-off 2^min(6, failures) seconds

  // Seconds before the next load after `failures` failed loads in a row: 2, 4, ... 64.
  static float RetryDelay(int failures);

  explicit AdSlot(AdFormat adFormat) : format(adFormat) {}

  AdFormat format;
  std::string unitId;
  int retryAttempt = 0;
  // The back-off's pending reload; a load asked meanwhile is left to it.
  InvokeHandle retry;

  bool IsWaitingToRetry() const { return retry.IsPending(); }
  void OnLoaded() { retryAttempt = 0; }
  // Counts one more failed load; returns the seconds to wait before the next one.
  float OnLoadFailed() { return RetryDelay(++retryAttempt); }
};

}  // namespace ink
