#pragma once

#include "engine/core/Behaviour.h"

namespace ink {

class IOSTrackingPanel;
class IOSTrackingReminderPanel;

// The entry point of the tracking-consent flow: an explanation panel, the platform's permission
// prompt and a reminder that leads to the app's settings. This platform has no tracking-consent
// system, so the prompts do nothing and no operation of the game opens the panels.
class AppTrackingListener final : public Behaviour {
 public:
  // How many times the reminder has been shown (integer).
  static constexpr const char* ATT_POPUP_COUNT_KEY = "ATTPopupCount";

  Ref<IOSTrackingPanel> iosTrackingPanel;
  Ref<IOSTrackingReminderPanel> iosReminderPanel;
  // Reads tracking as refused (designers' check of the refusal path).
  bool isTest = false;

  // The listener of this run, or null before it is made.
  static AppTrackingListener* Instance();

  // Called where no interstitial showed, so the prompt never stacks on an ad; nothing here.
  void ShowPopUp() {}
  // Asks the platform for permission; nothing here.
  void ShowAskPanel() {}
  bool IsAllow() const { return !isTest; }
  // The analytics event of the player's answer after a panel sent them to the platform:
  // "ATAllow_", the reminders shown in three digits, then "_Allow" or "_NotAllow".
  void LogConsentAnswer() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ink
