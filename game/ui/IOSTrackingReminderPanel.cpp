/*
 * Keeps the live panel reachable through a file-level reference that Start sets and OnDestroy
 * clears, so Instance() gives null until Start has run. SetUp saves the raised reminder count
 * before it opens the panel.
 */
#include "game/ui/IOSTrackingReminderPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AppTrackingListener.h"

namespace ink {

namespace {
Ref<IOSTrackingReminderPanel> instance;
}  // namespace

IOSTrackingReminderPanel::IOSTrackingReminderPanel() : TrackingPromptPanel("ON FOCUS SETTINGS CHECK") {}

IOSTrackingReminderPanel* IOSTrackingReminderPanel::Instance() { return instance.get(); }

void IOSTrackingReminderPanel::Start() { instance = this; }

void IOSTrackingReminderPanel::OnDestroy() {
  // Clears the reference only if it still names this panel, since another panel's Start may have
  // replaced it.
  if (instance.get() == this) instance.reset();
}

void IOSTrackingReminderPanel::SetUp() {
  const char* key = AppTrackingListener::ATT_POPUP_COUNT_KEY;
  // A missing key reads as 0, so the first reminder stores 1.
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1);
  Open();
}

void IOSTrackingReminderPanel::OpenSettings() {
  // This platform has no per-app settings page for tracking; the answer is still asked on return.
  Log::Info("tracking settings: this platform has no settings page for the app");
  isSettingsOpened = true;
}

INK_REGISTER_COMPONENT(IOSTrackingReminderPanel)

}  // namespace ink
