#pragma once

#include "game/ui/TrackingPromptPanel.h"

namespace ink {

// The explanation shown before the platform's tracking-consent prompt. Dormant on this platform:
// nothing in the game opens it.
class IOSTrackingPanel final : public TrackingPromptPanel {
 public:
  IOSTrackingPanel();

  // Registered once the panel has first been shown; null before.
  static IOSTrackingPanel* Instance();

  void SetUp();
  // The accept button: on to the platform's prompt.
  void ShowDialog();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ink
