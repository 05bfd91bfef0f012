#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/sdk/SdkDispatcher.h"
#include "engine/platform/sdk/SdkTask.h"

namespace ink {

// The store's permission to show its review dialog once: got from RequestReviewFlow, used by
// LaunchReviewFlow.
struct ReviewTicket {
  uint64_t id = 0;
};

// The local stand-in for the platform store's in-app review: two asynchronous steps, each done
// on the worker thread after a moment, and the store page's link. Whether a dialog shows is the
// store's business; here launching logs that a review was requested. Any thread.
class StoreReview {
 public:
  enum class Step { Request, Launch };

  // The dispatcher's worker must stop before this goes.
  explicit StoreReview(SdkDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  StoreReview(const StoreReview&) = delete;
  StoreReview& operator=(const StoreReview&) = delete;

  // Asks the store for a review flow: the task gets a ticket, or an error.
  std::shared_ptr<SdkTask<ReviewTicket>> RequestReviewFlow();
  // Launches the review flow with a ticket from RequestReviewFlow; a ticket serves once, and an
  // unknown or used one fails with "INVALID_REQUEST".
  std::shared_ptr<SdkTask<bool>> LaunchReviewFlow(ReviewTicket ticket);

  // Makes every later request of that step fail with `error` (tests); an empty error stops it.
  void SetFailure(Step step, std::string error);
  // Review flows launched this run.
  int launchCount() const;

  // The app's page on the store, for Application::OpenURL.
  static std::string StoreLink(std::string_view identifier);

 private:
  std::string FailureOf(Step step) const;

  SdkDispatcher& dispatcher_;
  mutable std::mutex mutex_;
  std::string requestFailure_;
  std::string launchFailure_;
  uint64_t nextTicket_ = 1;
  std::set<uint64_t> issued_;
  int launches_ = 0;
};

}  // namespace ink
