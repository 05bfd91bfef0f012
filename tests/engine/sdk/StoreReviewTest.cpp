/*
 * Steps through the store review flow: a request yields a ticket, and a launch uses that ticket
 * up. Both steps return tasks that finish after a set time, so the tests run frames for that long
 * before reading the outcome. The last test needs no Sdk, as the link functions are static.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "tests/engine/sdk/SdkFixture.h"

namespace ink {
namespace {

class StoreReviewTest : public test::SdkFixture {};

TEST_F(StoreReviewTest, ARequestedFlowLaunchesOnceWithItsTicket) {
  Start();
  StoreReview& review = sdk().review();
  LogCapture log;
  auto request = review.RequestReviewFlow();
  Seconds(sdk_tuning::kReviewRequestSeconds);
  ASSERT_TRUE(request->succeeded());
  // The ticket is copied out of the result, which exists only on success; the ASSERT above must
  // hold before this.
  ReviewTicket ticket = *request->result();

  auto launch = review.LaunchReviewFlow(ticket);
  Frames(1);
  EXPECT_FALSE(launch->isDone());
  Seconds(sdk_tuning::kReviewLaunchSeconds);
  EXPECT_TRUE(launch->succeeded());
  EXPECT_EQ(review.launchCount(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "a review was requested"));

  auto again = review.LaunchReviewFlow(ticket);
  Seconds(sdk_tuning::kReviewLaunchSeconds);
  // The ticket was spent by the first launch, so the second fails and the count stays at 1.
  EXPECT_EQ(again->error(), "INVALID_REQUEST");
  EXPECT_EQ(review.launchCount(), 1);
}

TEST_F(StoreReviewTest, EitherStepCanBeMadeToFail) {
  Start();
  StoreReview& review = sdk().review();
  review.SetFailure(StoreReview::Step::Request, "NETWORK_ERROR");
  auto request = review.RequestReviewFlow();
  Seconds(sdk_tuning::kReviewRequestSeconds);
  EXPECT_EQ(request->error(), "NETWORK_ERROR");
  EXPECT_FALSE(request->result());

  // An empty error text lifts the failure set above, so that the request gives a ticket and the
  // launch is the step that fails.
  review.SetFailure(StoreReview::Step::Request, "");
  review.SetFailure(StoreReview::Step::Launch, "PLAY_STORE_NOT_FOUND");
  request = review.RequestReviewFlow();
  Seconds(sdk_tuning::kReviewRequestSeconds);
  auto launch = review.LaunchReviewFlow(*request->result());
  Seconds(sdk_tuning::kReviewLaunchSeconds);
  EXPECT_EQ(launch->error(), "PLAY_STORE_NOT_FOUND");
  // Only launches that succeed are counted.
  EXPECT_EQ(review.launchCount(), 0);
}

TEST_F(StoreReviewTest, TheStoreLinkNamesTheApplication) {
  EXPECT_EQ(StoreReview::StoreLink("com.inkguard.game"), "https://play.google.com/store/apps/details?id=com.inkguard.game");
  EXPECT_EQ(Sdk::storeLink(), StoreReview::StoreLink(Application::identifier()));
}

}  // namespace
}  // namespace ink
