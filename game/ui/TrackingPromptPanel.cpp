#include "game/ui/TrackingPromptPanel.h"

#include "engine/core/Log.h"
#include "game/services/AppTrackingListenner.h"

namespace ink {

void TrackingPromptPanel::Open() {
  isSettingsOpenned = false;
  Show();
}

void TrackingPromptPanel::OnApplicationFocus(bool focus) {
  Log::Info("{} {}", focusLog_, focus ? "True" : "False");
  if (!isSettingsOpenned || !focus) return;
  if (auto* tracking = AppTrackingListenner::Instance()) tracking->LogConsentAnswer();
  Hide();
}

}  // namespace ink
