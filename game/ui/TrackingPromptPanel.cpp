/*
 * Ends the consent prompt when focus returns, but only if isSettingsOpened was set since Open.
 */
#include "game/ui/TrackingPromptPanel.h"

#include "engine/core/Log.h"
#include "game/services/AppTrackingListener.h"

namespace ink {

void TrackingPromptPanel::Open() {
  // Cleared before showing, so a flag left from an earlier trip cannot close this one.
  isSettingsOpened = false;
  Show();
}

void TrackingPromptPanel::OnApplicationFocus(bool focus) {
  Log::Info("{} {}", focusLog_, focus ? "True" : "False");
  if (!isSettingsOpened || !focus) return;
  if (auto* tracking = AppTrackingListener::Instance()) tracking->LogConsentAnswer();
  Hide();
}

}  // namespace ink
