/*
 * Holds its own registered instance and reports the consent state by name through
 * FireBaseManager::Send. A missing reminder count reads as 0, so with isTest on the event is
 * "ATAllow_000_NotAllow".
 */
#include "game/services/AppTrackingListenner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/FireBaseManager.h"

namespace ink {

namespace {
Ref<AppTrackingListenner> instance;
}  // namespace

AppTrackingListenner* AppTrackingListenner::Instance() { return instance.get(); }

void AppTrackingListenner::Reflect(FieldVisitor& v) { v.Field("isTest", isTest); }

void AppTrackingListenner::Awake() { instance = this; }

void AppTrackingListenner::OnDestroy() {
  // Clears the reference only for its own object; a newer instance registered by Awake stays
  // reachable.
  if (instance.get() == this) instance.reset();
}

void AppTrackingListenner::LogConsentAnswer() const {
  std::string count = FireBaseManager::GetLevel(PlayerPrefs::GetInt(ATT_POPUP_COUNT_KEY, 0));
  FireBaseManager::Send("ATAllow_" + count + (IsAllow() ? "_Allow" : "_NotAllow"));
}

INK_REGISTER_COMPONENT(AppTrackingListenner)

}  // namespace ink
