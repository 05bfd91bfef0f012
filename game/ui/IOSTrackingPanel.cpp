/*
 * Publishes the panel through a file-level reference, set in Start and cleared in OnDestroy, and
 * passes the dialog request on to AppTrackingListener. Instance returns null before Start has run.
 */
#include "game/ui/IOSTrackingPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AppTrackingListener.h"

namespace ink {

namespace {
Ref<IOSTrackingPanel> instance;
}  // namespace

IOSTrackingPanel::IOSTrackingPanel() : TrackingPromptPanel("ON FOCUS CHECK") {}

IOSTrackingPanel* IOSTrackingPanel::Instance() { return instance.get(); }

void IOSTrackingPanel::Start() { instance = this; }

void IOSTrackingPanel::OnDestroy() {
  // Clears only its own registration, so an old panel destroyed late does not remove a newer one.
  if (instance.get() == this) instance.reset();
}

void IOSTrackingPanel::SetUp() { Open(); }

void IOSTrackingPanel::ShowDialog() {
  isSettingsOpened = true;
  if (auto* tracking = AppTrackingListener::Instance()) tracking->ShowAskPanel();
}

INK_REGISTER_COMPONENT(IOSTrackingPanel)

}  // namespace ink
