/*
 * Plays the store's two-step review on the dispatcher: each call returns a pending task at once
 * and posts a job that settles it later. The request job issues a numbered ticket and the launch
 * job uses it up, so a launch needs a ticket from a request that has succeeded. One mutex guards
 * the tickets, failure texts and launch count.
 */
#include "engine/platform/sdk/StoreReview.h"

#include "engine/core/Log.h"
#include "engine/platform/sdk/SdkTuning.h"

namespace ink {

std::shared_ptr<SdkTask<ReviewTicket>> StoreReview::RequestReviewFlow() {
  auto task = SdkTask<ReviewTicket>::Make();
  dispatcher_.Post(sdk_tuning::kReviewRequestSeconds, [this, task] {
    // Read when the job runs, so a failure set after the call but before the delay ends still
    // applies.
    std::string failure = FailureOf(Step::Request);
    if (!failure.empty()) return task->Fail(failure);
    ReviewTicket ticket;
    {
      // The lock ends before the task is settled, so code that settling runs may call back into
      // this object without deadlock.
      std::lock_guard lock(mutex_);
      ticket.id = nextTicket_++;
      issued_.insert(ticket.id);
    }
    task->Succeed(ticket);
  });
  return task;
}

std::shared_ptr<SdkTask<bool>> StoreReview::LaunchReviewFlow(ReviewTicket ticket) {
  auto task = SdkTask<bool>::Make();
  dispatcher_.Post(sdk_tuning::kReviewLaunchSeconds, [this, task, ticket] {
    std::string failure = FailureOf(Step::Launch);
    if (!failure.empty()) return task->Fail(failure);
    bool valid = false;
    {
      std::lock_guard lock(mutex_);
      // Erasing returns 0 for an unknown or used id. Ids start at 1, so a default ticket (0) fails
      // too.
      valid = issued_.erase(ticket.id) > 0;
      if (valid) ++launches_;
    }
    if (!valid) return task->Fail("INVALID_REQUEST");
    Log::Info("store review: a review was requested from the store");
    task->Succeed(true);
  });
  return task;
}

void StoreReview::SetFailure(Step step, std::string error) {
  std::lock_guard lock(mutex_);
  (step == Step::Request ? requestFailure_ : launchFailure_) = std::move(error);
}

std::string StoreReview::FailureOf(Step step) const {
  std::lock_guard lock(mutex_);
  return step == Step::Request ? requestFailure_ : launchFailure_;
}

int StoreReview::launchCount() const {
  std::lock_guard lock(mutex_);
  return launches_;
}

std::string StoreReview::StoreLink(std::string_view identifier) {
  return "https://play.google.com/store/apps/details?id=" + std::string(identifier);
}

}  // namespace ink
