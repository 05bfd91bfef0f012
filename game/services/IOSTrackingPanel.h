#pragma once

#include "game/services/PanelAbstract.h"

namespace ink {

// The explanation shown before the platform's tracking-consent prompt. Dormant on this platform:
// nothing in the game opens it.
class IOSTrackingPanel final : public PanelAbstract {
 public:
  // The player was sent to the platform's prompt; their answer is logged when the app is back.
  bool isSettingsOpenned = false;

  // Registered once the panel has first been shown; null before.
  static IOSTrackingPanel* Instance();

  void SetUp();
  // The accept button: on to the platform's prompt.
  void ShowDiaglog();
  void ClosePanel() { Close(); }
  void Deactive() { Hide(); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
};

}  // namespace ink
