/*
 * Drives the simulated ad network through loading, showing, clicking, rewarding and closing, and
 * compares the recorded events with exact lists. Tests start the SDK, initialize ads, then advance
 * simulated time with Frames and Seconds, so latencies and countdowns are checked to the frame.
 * Network callbacks run on a worker thread and get to the main thread through MainThreadQueue. One
 * test lets the worker run freely beside the frame and has to wait for it explicitly. Event lists
 * are cumulative until the recorder is cleared, which is why later expectations repeat earlier
 * entries.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/sdk/MainThreadQueue.h"
#include "tests/engine/sdk/SdkFixture.h"

namespace ink {
namespace {

using test::kInterUnit;
using test::kRewardUnit;
using Strings = std::vector<std::string>;

class AdNetworkTest : public test::SdkFixture {};

TEST_F(AdNetworkTest, LoadsFillOrFailAsTheModeSays) {
  struct Case {
    AdsMode mode;
    std::string result;
  };
  const Case cases[] = {{AdsMode::Fill, "loaded INTER"},
                        {AdsMode::NoFill, "load failed NO_FILL"},
                        {AdsMode::Offline, "load failed NO_NETWORK"}};
  for (const Case& c : cases) {
    AdsConfig config = test::TestAdsConfig();
    // A rate of one half would make the result a matter of chance, so the certain outcomes below
    // show that the mode overrides the configured rate.
    config.interstitial.fillRate = 0.5;
    config.ApplyMode(c.mode);
    Start(config);
    InitializeAds();
    sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
    Seconds(1.5);
    EXPECT_EQ(recorder.events(), Strings{c.result}) << c.result;
    EXPECT_EQ(sdk().ads().IsReady(AdFormat::Interstitial, kInterUnit), c.mode == AdsMode::Fill);
    recorder.Clear();
    // Ends this round's SDK so the next mode can start a new one. The framework calls TearDown
    // once more after the test, so it has to cope with being repeated.
    TearDown();
  }
}

TEST_F(AdNetworkTest, ALoadAnswersAfterItsLatencyAndOnlyOnceWhenAskedTwice) {
  Start();
  InitializeAds();
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  // Two requests for the same unit are pending as one: 89 frames are just short of the latency,
  // and the 90th brings a single answer.
  Frames(89);  // 1.483 s of the 1.5 s latency
  EXPECT_TRUE(recorder.events().empty());
  EXPECT_FALSE(sdk().ads().IsReady(AdFormat::Interstitial, kInterUnit));
  Frames(1);
  EXPECT_EQ(recorder.events(), Strings{"loaded INTER"});

  // Asked again with an ad already loaded, the network says so at once instead of staying silent.
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  Frames(1);
  EXPECT_EQ(recorder.events(), (Strings{"loaded INTER", "loaded INTER"}));
}

TEST_F(AdNetworkTest, CallbacksArriveOffTheMainThreadAndReachItThroughTheQueue) {
  Start();
  InitializeAds();
  std::thread::id main = std::this_thread::get_id();
  std::thread::id callbackThread;
  std::thread::id handedTo;
  int frameOfHandOver = -1;
  int frame = 0;
  AdEvents events;
  // Runs on the worker and captures locals by reference, so the test body must outlive the load.
  // The inner function is posted from there and records where and when it is executed.
  events.onLoaded = [&](const AdInfo&) {
    callbackThread = std::this_thread::get_id();
    MainThreadQueue::Post([&] {
      handedTo = std::this_thread::get_id();
      frameOfHandOver = frame;
    });
  };
  sdk().ads().SetEvents(AdFormat::Rewarded, events);
  sdk().ads().Load(AdFormat::Rewarded, kRewardUnit);
  // The frame number is raised only after Update returns, so a hand-over during the 120th update
  // records 120. The limit of 120 also ends the loop if nothing arrives.
  for (frame = 1; frame <= 120 && frameOfHandOver < 0; ++frame) sdk().Update(kFrame);
  EXPECT_NE(callbackThread, main);
  EXPECT_EQ(handedTo, main);
  EXPECT_EQ(frameOfHandOver, 120) << "2 s of latency at 60 frames a second, handed over in the same update";
}

TEST_F(AdNetworkTest, InFreeModeTheNetworkRunsAlongsideTheFrame) {
  // Free mode is the one where the worker is not held in step with the frame, so this test has to
  // synchronise by hand.
  Start(test::TestAdsConfig(), SdkDispatcher::Mode::Free);
  AdNetwork& ads = sdk().ads();
  ads.SetEvents(AdFormat::Interstitial, recorder.Listeners());
  // The load is issued from inside the initialization callback, and therefore from the worker.
  ads.Initialize(test::kSdkKey, [&] { ads.Load(AdFormat::Interstitial, kInterUnit); });
  std::atomic<bool> stop{false};
  // Reads the network's state from a third thread while it loads, shows and closes, to exercise
  // the locking around IsReady and bannerRect.
  std::thread poller([&] {
    while (!stop) {
      ads.IsReady(AdFormat::Interstitial, kInterUnit);
      ads.bannerRect();
    }
  });
  Seconds(0.5);
  // Half a second covers initialization. Waiting here makes sure the callback has issued its load
  // before the next 1.5 s are counted; otherwise the load could start late and not be ready in
  // time.
  sdk().dispatcher().WaitUntilIdle();
  Seconds(1.5);
  sdk().dispatcher().WaitUntilIdle();
  ASSERT_TRUE(ads.IsReady(AdFormat::Interstitial, kInterUnit));
  ads.Show(AdFormat::Interstitial, kInterUnit);
  Seconds(5);
  EXPECT_TRUE(sdk().screen().PressClose());
  // The hidden event is delivered by the worker, so the list is complete only once it has gone
  // idle.
  sdk().dispatcher().WaitUntilIdle();
  stop = true;
  // The poller uses locals by reference and must have ended before they go out of scope.
  poller.join();
  EXPECT_EQ(recorder.events(), (Strings{"loaded INTER", "displayed", "paid 0.004000", "hidden"}));
  EXPECT_FALSE(recorder.anyOnMainThread());
}

TEST_F(AdNetworkTest, TheSameSeedGivesTheSameFillsRunAfterRun) {
  // One full run with its own SDK. It returns the events by value because the recorder is cleared
  // before the next run.
  auto run = [this] {
    AdsConfig config = test::TestAdsConfig();
    config.interstitial.fillRate = 0.5;
    Start(config);
    InitializeAds();
    for (int i = 0; i < 24; ++i) {
      sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
      Seconds(1.5);
      // Use the ad up so the next load draws again.
      if (sdk().ads().IsReady(AdFormat::Interstitial, kInterUnit)) sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
      // Five seconds let the interstitial's countdown finish, so the close press works and the
      // screen is free for the next round. After a load without a fill there is nothing to close.
      Seconds(5);
      sdk().screen().PressClose();
    }
    Strings results = recorder.events();
    recorder.Clear();
    TearDown();
    return results;
  };
  Strings first = run();
  EXPECT_EQ(run(), first);
  // Both outcomes must occur, since two runs of nothing but fills would be equal whatever the seed
  // did.
  EXPECT_NE(std::count(first.begin(), first.end(), "load failed NO_FILL"), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "loaded INTER"), 0);
}

TEST_F(AdNetworkTest, ARewardedAdGrantsItsRewardWhenItsCountdownEndsThenClosesByItself) {
  Start();
  InitializeAds();
  sdk().ads().Load(AdFormat::Rewarded, kRewardUnit);
  Seconds(2);
  sdk().ads().Show(AdFormat::Rewarded, kRewardUnit, "skip_level");
  // Showing takes the ad out of stock at once, before it has been watched or closed.
  EXPECT_FALSE(sdk().ads().IsReady(AdFormat::Rewarded, kRewardUnit));
  ASSERT_TRUE(sdk().screen().view());
  EXPECT_EQ(sdk().screen().view()->format, AdFormat::Rewarded);
  EXPECT_TRUE(sdk().blocksInput());

  // The countdown is 15 s, or 900 frames. Stopping at 899 leaves one frame on the clock and no
  // reward yet.
  Frames(60 * 15 - 1);
  EXPECT_EQ(recorder.events(), (Strings{"loaded REWARDED", "displayed", "paid 0.012000"}));
  EXPECT_NEAR(sdk().screen().view()->secondsLeft, kFrame, 1e-3);
  EXPECT_FALSE(sdk().screen().PressClose()) << "a rewarded ad has no close button";
  // A tap where an interstitial's close button would be counts as a click on the rewarded ad,
  // which explains the "clicked" entry in the final list.
  EXPECT_TRUE(sdk().Tap(TestAdScreen::closeButtonRect().center()));
  EXPECT_TRUE(sdk().screen().isShowing());

  Frames(1);
  ASSERT_TRUE(sdk().screen().view()) << "the ad stays a moment to show the reward granted";
  EXPECT_TRUE(sdk().screen().view()->rewardGranted);
  EXPECT_EQ(recorder.events().back(), "reward reward");

  Seconds(sdk_tuning::kRewardedCloseDelaySeconds);
  EXPECT_FALSE(sdk().screen().isShowing());
  EXPECT_FALSE(sdk().blocksInput());
  EXPECT_EQ(recorder.events(), (Strings{"loaded REWARDED", "displayed", "paid 0.012000", "clicked", "reward reward", "hidden"}));
}

TEST_F(AdNetworkTest, AnInterstitialClosesByItsCloseButtonOnceItsCountdownEnds) {
  Start();
  InitializeAds();
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  Seconds(1.5);
  sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
  Vector2 close = sdk().screen().closeButtonRect().center();

  // Just short of the 5 s countdown, so the button is not yet active. The tap below is recorded as
  // the click, and the same spot closes the ad later.
  Seconds(4.9);
  EXPECT_FALSE(sdk().screen().view()->closeAvailable);
  EXPECT_FALSE(sdk().screen().PressClose());
  EXPECT_TRUE(sdk().Tap(close)) << "before the countdown ends a tap there is a click on the ad";
  Seconds(0.1);
  ASSERT_TRUE(sdk().screen().view());
  EXPECT_TRUE(sdk().screen().view()->closeAvailable);
  EXPECT_FALSE(sdk().screen().view()->rewardGranted);

  Seconds(30);
  EXPECT_TRUE(sdk().screen().isShowing()) << "an interstitial waits for its close button";
  EXPECT_TRUE(sdk().Tap(close));
  EXPECT_FALSE(sdk().screen().isShowing());
  // The screen closes at once, but the hidden event needs one more update to arrive.
  Frames(1);
  EXPECT_EQ(recorder.events(), (Strings{"loaded INTER", "displayed", "paid 0.004000", "clicked", "hidden"}));
  EXPECT_FALSE(sdk().Tap(close)) << "with nothing on screen the game gets its taps back";
}

TEST_F(AdNetworkTest, RefusedLoadsAndShowsSayWhy) {
  Start();
  // InitializeAds has not run yet, so the listeners are attached by hand to catch the early
  // refusals.
  sdk().ads().SetEvents(AdFormat::Interstitial, recorder.Listeners());
  sdk().ads().SetEvents(AdFormat::Rewarded, recorder.Listeners());
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
  Frames(1);
  EXPECT_EQ(recorder.events(), (Strings{"load failed SDK_NOT_INITIALIZED", "display failed SDK_NOT_INITIALIZED"}));
  recorder.Clear();

  InitializeAds();
  sdk().ads().Load(AdFormat::Interstitial, "some-other-unit-000000");
  // This unit exists but belongs to the rewarded format, so it is refused just like an unknown
  // one.
  sdk().ads().Load(AdFormat::Interstitial, kRewardUnit);
  sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
  Frames(1);
  EXPECT_EQ(recorder.events(),
            (Strings{"load failed INVALID_AD_UNIT", "load failed INVALID_AD_UNIT", "display failed AD_NOT_READY"}));
  recorder.Clear();

  // A second full-screen ad waits its turn and stays loaded.
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  sdk().ads().Load(AdFormat::Rewarded, kRewardUnit);
  // Long enough for both loads, which take 1.5 s and 2 s.
  Seconds(2);
  sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
  sdk().ads().Show(AdFormat::Rewarded, kRewardUnit);
  Frames(1);
  EXPECT_EQ(recorder.events().back(), "display failed AD_ALREADY_SHOWING");
  EXPECT_TRUE(sdk().ads().IsReady(AdFormat::Rewarded, kRewardUnit));
}

TEST_F(AdNetworkTest, AFailedShowUsesTheAdUp) {
  AdsConfig config = test::TestAdsConfig();
  // Only showing is made to fail; the load still succeeds. No payment is recorded for the failed
  // show, and the ad is gone afterwards, so another load is needed.
  config.interstitial.showFailRate = 1.0;
  Start(config);
  InitializeAds();
  sdk().ads().Load(AdFormat::Interstitial, kInterUnit);
  Seconds(1.5);
  sdk().ads().Show(AdFormat::Interstitial, kInterUnit);
  Frames(1);
  EXPECT_EQ(recorder.events(), (Strings{"loaded INTER", "display failed DISPLAY_FAILED"}));
  EXPECT_FALSE(sdk().screen().isShowing());
  EXPECT_FALSE(sdk().ads().IsReady(AdFormat::Interstitial, kInterUnit));
}

TEST_F(AdNetworkTest, TheSdkStartsOnlyWithItsKeyAndSaysSoOnTheWorker) {
  Start();
  LogCapture log;
  bool initialized = false;
  sdk().ads().Initialize("", [&] { initialized = true; });
  sdk().ads().Initialize("not-the-configured-key-000", [&] { initialized = true; });
  // Twice the half second that a valid initialization takes, so a callback that was merely late
  // would have been seen.
  Seconds(1);
  EXPECT_FALSE(initialized);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  std::thread::id thread;
  sdk().ads().Initialize(test::kSdkKey, [&] { thread = std::this_thread::get_id(); });
  // Startup takes 30 frames, or 0.5 s: still unfinished after 29, done after one more.
  Frames(29);
  EXPECT_FALSE(sdk().ads().isInitialized());
  Frames(1);
  EXPECT_TRUE(sdk().ads().isInitialized());
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, TheBannerShowsAtTheBottomCentreOnceLoadedAndRetriesWhenOffline) {
  Start();
  InitializeAds();
  AdNetwork& ads = sdk().ads();
  sdk().SetNetworkReachable(false);
  ads.CreateBanner(test::kBannerUnit);
  ads.SetBannerWidth(test::kBannerUnit, 300);
  ads.ShowBanner(test::kBannerUnit);
  Seconds(1);
  EXPECT_EQ(recorder.events(), Strings{"load failed NO_NETWORK"});
  EXPECT_FALSE(ads.bannerRect());

  sdk().SetNetworkReachable(true);
  // The failed load is not repeated by the test; the banner asks again by itself once its wait is
  // over.
  Seconds(10 + 1);  // the retry wait, then the load
  ASSERT_TRUE(ads.bannerRect());
  // A width of 300 becomes 900, a factor of three. The centre is at 90 + 450 = 540 and the lower
  // edge at 1770 + 150 = 1920.
  EXPECT_EQ(*ads.bannerRect(), Rect(90, 1770, 900, 150));
  EXPECT_EQ(recorder.events(), (Strings{"load failed NO_NETWORK", "loaded BANNER", "paid 0.000500"}));

  // Above the banner the tap is left to the game; at y = 1800 it falls within 1770 to 1920 and is
  // a click. Once the banner is hidden the same spot is free again.
  EXPECT_FALSE(sdk().Tap({540, 1000}));
  EXPECT_TRUE(sdk().Tap({540, 1800}));
  ads.HideBanner(test::kBannerUnit);
  EXPECT_FALSE(ads.bannerRect());
  EXPECT_FALSE(sdk().Tap({540, 1800}));
  ads.ShowBanner(test::kBannerUnit);
  Frames(1);
  EXPECT_EQ(recorder.events(), (Strings{"load failed NO_NETWORK", "loaded BANNER", "paid 0.000500", "clicked"}))
      << "showing the same banner again earns nothing new";
}

}  // namespace
}  // namespace ink
