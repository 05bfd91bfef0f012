/*
 * Passes named events to the analytics service and copies remote values into the saved keys.
 * Session events come in through the subscription made in Awake and other callers use Send; both
 * end in LogEvent, which writes its log line even when there is no Sdk. Start asks for the remote
 * values once, and a successful fetch runs ApplyRemoteConfig. That saves the pacing keys before it
 * has the ad manager reread them, so this order must stay.
 */
#include "game/services/FireBaseManager.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/services/AdRules.h"
#include "game/services/MasterAdsController.h"
#include "game/services/MasterControl.h"
#include "game/session/GameManager.h"

namespace ink {

namespace {

Ref<FireBaseManager> fireBase;

// Keys written as the remote configuration gives them; nothing in the game reads them back.
constexpr const char* kTextKeys[] = {"AdSetting_play_gateplay", "AdSetting_time_gateplay", "NewGame"};
constexpr const char* kNumberKeys[] = {"InterShop", "InterHome", "InterSetting", "CHECKINTERNET", "CHECKINTERNET_LV"};

// Saves the text unchanged once it parses, so "120,55,50" is refused for having three numbers
// while "120,55,50,48,45" is stored whole, although the pacing uses its first four. An absent key
// is skipped without a warning.
void ApplyList(const RemoteConfig& remote, const char* key) {
  auto text = remote.GetString(key);
  if (!text) return;
  if (!AdRules::ParseList(*text)) {
    Log::Warning("remote value {} = '{}' is not a list of at least four whole numbers; kept the saved one", key,
                 *text);
    return;
  }
  PlayerPrefs::SetString(key, *text);
}

void ApplyInt(const RemoteConfig& remote, const char* key) {
  // Separates a key that was not sent, which is normal and silent, from one that was sent but is
  // not a whole number, which is warned about.
  if (!remote.Has(key)) return;
  if (auto value = remote.GetInt(key)) {
    PlayerPrefs::SetInt(key, *value);
  } else {
    Log::Warning("remote value {} = '{}' is not a whole number; kept the saved one", key,
                 remote.GetString(key).value_or(""));
  }
}

}  // namespace

FireBaseManager* FireBaseManager::Instance() { return fireBase.get(); }

void FireBaseManager::Awake() {
  fireBase = this;
  // The session's events are logged while the analytics service exists.
  sessionListener_ = GameManager::eventAnalytics.Subscribe(Send);
}

void FireBaseManager::OnDestroy() {
  // Ends the session's events before the reference is cleared.
  GameManager::eventAnalytics.Unsubscribe(sessionListener_);
  if (fireBase.get() == this) fireBase.reset();
}

void FireBaseManager::Start() {
  Sdk* sdk = Sdk::instance();
  if (!sdk) return;
  // The callback captures nothing, so it does not depend on this component still existing when the
  // fetch ends.
  sdk->remoteConfig().FetchAndActivate()->OnDone([](const SdkTask<bool>& task) {
    if (!task.succeeded()) {
      Log::Warning("remote configuration not fetched ({}); the saved values stay", task.error());
      return;
    }
    // The Sdk is looked up again because it may have gone while the fetch was running.
    if (Sdk* live = Sdk::instance()) ApplyRemoteConfig(live->remoteConfig());
  });
}

void FireBaseManager::LogEvent(std::string_view eventName) { LogEvent(eventName, {}); }

void FireBaseManager::LogEvent(std::string_view eventName, const Params& params) {
  Log::Info("LOG {}", eventName);
  if (Sdk* sdk = Sdk::instance()) {
    // The service has its own parameter type, so the entries are copied across one by one.
    AnalyticsService::Params sent(params.begin(), params.end());
    sdk->analytics().LogEvent(eventName, sent);
  }
}

void FireBaseManager::Send(std::string_view eventName, const Params& params) {
  if (FireBaseManager* analytics = Instance()) analytics->LogEvent(eventName, params);
}

std::string FireBaseManager::GetLevel(int level) { return GameManager::ThreeDigits(level); }

void FireBaseManager::OnPaidEvent(std::string_view, const AdInfo& impressionData) {
  if (Sdk* sdk = Sdk::instance()) sdk->analytics().LogAdImpression("local", impressionData);
}

void FireBaseManager::ApplyRemoteConfig(const RemoteConfig& remote) {
  ApplyList(remote, AdRules::LEVEL_KEY);
  ApplyList(remote, AdRules::PLAY_KEY);
  ApplyList(remote, AdRules::TIME_KEY);
  ApplyInt(remote, AdRules::REWARD_TIME_KEY);
  ApplyInt(remote, "level_show_rate");
  for (const char* key : kTextKeys) {
    if (auto text = remote.GetString(key)) PlayerPrefs::SetString(key, *text);
  }
  for (const char* key : kNumberKeys) ApplyInt(remote, key);
  if (remote.Has("openAd")) {
    // Any whole number other than 1 switches app-open ads off: 0 and 2 both give false. The flag
    // is set on the facade and not saved, so it is lost if no facade exists yet.
    auto open = remote.GetInt("openAd");
    if (!open) {
      Log::Warning("remote value openAd = '{}' is not a whole number; app-open ads stay as they were",
                   remote.GetString("openAd").value_or(""));
    } else if (auto* ads = MasterControl::Instance()) {
      ads->canShowOpenAd = *open == 1;
    }
  }
  // The pacing written above is in force from the next interstitial on.
  if (auto* ads = MasterAdsController::Instance()) ads->LoadRule();
  if (remote.Has("theme_halloween")) {
    auto theme = remote.GetInt("theme_halloween");
    // The range is checked before the cast so that only 0 and 1 become a ThemeType; a 2 ends in
    // the warning below.
    if (theme && (*theme == 0 || *theme == 1)) {
      if (auto* hub = ThemeHandleEventManager::Instance()) hub->SetThemeType(static_cast<ThemeType>(*theme));
    } else {
      Log::Warning("remote value theme_halloween = '{}' is not 0 or 1; the theme stays",
                   remote.GetString("theme_halloween").value_or(""));
    }
  }
}

INK_REGISTER_COMPONENT(FireBaseManager)

}  // namespace ink
