#include "game/ui/IOSTrackingPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AppTrackingListenner.h"

namespace ink {

namespace {
Ref<IOSTrackingPanel> instance;
}  // namespace

IOSTrackingPanel::IOSTrackingPanel() : TrackingPromptPanel("ON FOCUS CHECK") {}

IOSTrackingPanel* IOSTrackingPanel::Instance() { return instance.get(); }

void IOSTrackingPanel::Start() { instance = this; }

void IOSTrackingPanel::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void IOSTrackingPanel::SetUp() { Open(); }

void IOSTrackingPanel::ShowDiaglog() {
  isSettingsOpenned = true;
  if (auto* tracking = AppTrackingListenner::Instance()) tracking->ShowAskPanel();
}

INK_REGISTER_COMPONENT(IOSTrackingPanel)

}  // namespace ink
