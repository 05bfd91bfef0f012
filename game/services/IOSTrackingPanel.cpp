/*
 * Shows the explanation panel and logs the player's answer when the app regains focus. SetUp opens
 * it with isSettingsOpenned cleared, ShowDiaglog sets the flag and asks for permission, and
 * OnApplicationFocus then logs and hides.
 */
#include "game/services/IOSTrackingPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/services/AppTrackingListenner.h"

namespace ink {

namespace {
Ref<IOSTrackingPanel> instance;
}  // namespace

IOSTrackingPanel* IOSTrackingPanel::Instance() { return instance.get(); }

void IOSTrackingPanel::Start() { instance = this; }

void IOSTrackingPanel::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void IOSTrackingPanel::SetUp() {
  isSettingsOpenned = false;
  Show();
}

void IOSTrackingPanel::ShowDiaglog() {
  isSettingsOpenned = true;
  if (auto* tracking = AppTrackingListenner::Instance()) tracking->ShowAskPanel();
}

void IOSTrackingPanel::OnApplicationFocus(bool focus) {
  Log::Info("ON FOCUS CHECK {}", focus ? "True" : "False");
  // Losing focus is ignored, and so is a return before the accept button was pressed, when there
  // is no answer to log yet.
  if (!isSettingsOpenned || !focus) return;
  if (auto* tracking = AppTrackingListenner::Instance()) tracking->LogConsentAnswer();
  Hide();
}

INK_REGISTER_COMPONENT(IOSTrackingPanel)

}  // namespace ink
