#pragma once

#include "game/ui/TrackingPromptPanel.h"

namespace ink {

// The reminder for a player who refused tracking, with a way to the app's settings page. Dormant
// on this platform: nothing in the game opens it.
class IOSTrackingReminderPanel final : public TrackingPromptPanel {
 public:
  IOSTrackingReminderPanel();

  // Registered once the panel has first been shown; null before.
  static IOSTrackingReminderPanel* Instance();

  // Counts one more reminder ("ATTPopupCount") and shows the panel.
  void SetUp();
  void OpenSettings();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ink
