#pragma once

#include "game/services/PanelAbstract.h"

namespace ink {

// The reminder for a player who refused tracking, with a way to the app's settings page. Dormant
// on this platform: nothing in the game opens it.
class IOSTrackingReminderPanel final : public PanelAbstract {
 public:
  // The player was sent to the settings page; their answer is logged when the app is back.
  bool isSettingsOpenned = false;

  // Registered once the panel has first been shown; null before.
  static IOSTrackingReminderPanel* Instance();

  // Counts one more reminder ("ATTPopupCount") and shows the panel.
  void SetUp();
  void OpenSettings();
  void ClosePanel() { Close(); }
  void Deactive() { Hide(); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
};

}  // namespace ink
