#include "game/services/AppTrackingListener.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/FireBaseManager.h"

namespace ink {

namespace {
Ref<AppTrackingListener> instance;
}  // namespace

AppTrackingListener* AppTrackingListener::Instance() { return instance.get(); }

void AppTrackingListener::Reflect(FieldVisitor& v) { v.Field("isTest", isTest); }

void AppTrackingListener::Awake() { instance = this; }

void AppTrackingListener::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void AppTrackingListener::LogConsentAnswer() const {
  std::string count = FireBaseManager::GetLevel(PlayerPrefs::GetInt(ATT_POPUP_COUNT_KEY, 0));
  FireBaseManager::Send("ATAllow_" + count + (IsAllow() ? "_Allow" : "_NotAllow"));
}

INK_REGISTER_COMPONENT(AppTrackingListener)

}  // namespace ink
