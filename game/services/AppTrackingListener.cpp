/*
 * Keeps the run's listener reachable through a file-level reference and turns its consent state
 * into one analytics event. With two saved reminders and isTest off, LogConsentAnswer sends
 * "ATAllow_002_Allow".
 */
#include "game/services/AppTrackingListener.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/FireBaseManager.h"

namespace ink {

namespace {
Ref<AppTrackingListener> trackingListener;
}  // namespace

AppTrackingListener* AppTrackingListener::Instance() { return trackingListener.get(); }

void AppTrackingListener::Reflect(FieldVisitor& v) { v.Field("isTest", isTest); }

void AppTrackingListener::Awake() { trackingListener = this; }

void AppTrackingListener::OnDestroy() {
  // A later Awake may have registered another listener, so one that is no longer registered must
  // leave the reference alone.
  if (trackingListener.get() == this) trackingListener.reset();
}

void AppTrackingListener::LogConsentAnswer() const {
  std::string count = FireBaseManager::GetLevel(PlayerPrefs::GetInt(ATT_POPUP_COUNT_KEY, 0));
  FireBaseManager::Send("ATAllow_" + count + (IsAllow() ? "_Allow" : "_NotAllow"));
}

INK_REGISTER_COMPONENT(AppTrackingListener)

}  // namespace ink
