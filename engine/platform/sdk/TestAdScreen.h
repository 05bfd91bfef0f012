#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/sdk/AdTypes.h"
#include "engine/platform/sdk/SdkTuning.h"

namespace ink {

// What a drawer needs to paint the full-screen test ad that is on screen.
struct TestAdView {
  AdFormat format = AdFormat::Interstitial;
  // How long the ad lasts, and what is left of its countdown, in seconds of unscaled time.
  float duration = 0.0f;
  float secondsLeft = 0.0f;
  // Whether the close button is shown and can be pressed (interstitial and app-open ads, once
  // their countdown has ended; rewarded ads close by themselves).
  bool closeAvailable = false;
  // Whether a rewarded ad has granted its reward.
  bool rewardGranted = false;
};

// The one full-screen ad slot the ad SDKs share: the test ad on screen, its countdown and its
// close button. It covers the whole canvas above everything and takes every pointer event while
// it shows. Main thread only; its hooks run on the main thread, inside the call that causes them.
class TestAdScreen {
 public:
  struct Hooks {
    // A rewarded ad's countdown has ended: the reward is granted (then the ad closes).
    std::function<void()> onReward;
    std::function<void()> onClosed;
    // A tap on the ad outside an available close button.
    std::function<void()> onClicked;
  };

  TestAdScreen() = default;
  TestAdScreen(const TestAdScreen&) = delete;
  TestAdScreen& operator=(const TestAdScreen&) = delete;

  // Puts an ad of the format on screen for `seconds` of unscaled time; false, and nothing
  // changes, while another ad shows.
  bool Open(AdFormat format, float seconds, Hooks hooks);
  // Whether an ad covers the screen.
  bool isShowing() const { return view_.has_value(); }
  // The ad on screen, or empty.
  const std::optional<TestAdView>& view() const { return view_; }

  // Runs the countdown by a frame of unscaled time (seconds). When it ends a rewarded ad grants
  // its reward and closes by itself a moment later; other formats show their close button.
  void Update(float unscaledDelta);
  // Presses the close button: closes the ad when the button is available; false otherwise.
  bool PressClose();
  // A tap at a point of the canvas (canvas units, origin top left): on the available close
  // button it closes the ad, elsewhere it clicks it. True when an ad took the tap.
  bool Tap(Vector2 canvasPoint);

  // The close button on the canvas (canvas units, x and y its top-left corner).
  static constexpr Rect closeButtonRect() { return sdk_tuning::kCloseButton; }

 private:
  void Close();

  std::optional<TestAdView> view_;
  // Unscaled seconds since the ad opened, summed in double so a countdown ends on the frame
  // that reaches it however many frames it takes.
  double elapsed_ = 0.0;
  // When a rewarded ad that has granted its reward closes, in the same seconds.
  double closeAt_ = 0.0;
  Hooks hooks_;
};

}  // namespace ink
