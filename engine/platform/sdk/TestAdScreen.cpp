/*
 * Runs one full-screen test ad at a time. Open fills the slot, Update counts it down, and Close
 * empties it: from Update for a rewarded ad, from a press or tap for the others.
 */
#include "engine/platform/sdk/TestAdScreen.h"

#include <utility>

namespace ink {

bool TestAdScreen::Open(AdFormat format, float seconds, Hooks hooks) {
  if (view_) return false;
  // Negative and NaN lengths fail the comparison and become 0.
  float duration = seconds > 0.0f ? seconds : 0.0f;
  view_ = TestAdView{format, duration, duration, false, false};
  elapsed_ = 0.0;
  hooks_ = std::move(hooks);
  return true;
}

void TestAdScreen::Update(float unscaledDelta) {
  // A zero-length ad still stays on screen for the frame it was opened in.
  if (!view_ || view_->closeAvailable || unscaledDelta <= 0.0f) return;
  elapsed_ += unscaledDelta;
  if (view_->rewardGranted) {
    if (elapsed_ >= closeAt_) Close();
    return;
  }
  view_->secondsLeft = static_cast<float>(view_->duration - elapsed_);
  if (elapsed_ < view_->duration) return;
  view_->secondsLeft = 0.0f;
  if (view_->format != AdFormat::Rewarded) {
    view_->closeAvailable = true;
    return;
  }
  view_->rewardGranted = true;
  // Counted from the frame that ended the countdown: a 5 s ad that ends at 5.02 closes once 6.02
  // is reached.
  closeAt_ = elapsed_ + sdk_tuning::kRewardedCloseDelaySeconds;
  if (hooks_.onReward) hooks_.onReward();
}

bool TestAdScreen::PressClose() {
  if (!view_ || !view_->closeAvailable) return false;
  Close();
  return true;
}

bool TestAdScreen::Tap(Vector2 canvasPoint) {
  if (!view_) return false;
  if (view_->closeAvailable && closeButtonRect().Contains(canvasPoint)) {
    Close();
  } else if (hooks_.onClicked) {
    hooks_.onClicked();
  }
  return true;
}

void TestAdScreen::Close() {
  // The slot is emptied before the hook runs, so onClosed can Open the next ad without its hooks
  // being wiped.
  Hooks hooks = std::move(hooks_);
  hooks_ = {};
  view_.reset();
  if (hooks.onClosed) hooks.onClosed();
}

}  // namespace ink
