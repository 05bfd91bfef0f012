#pragma once

#include "game/ui/PanelAbstract.h"

namespace ink {

// What the two tracking-consent panels share: each sends the player away (to the platform's
// prompt or to the settings page) and, once the app has focus again, logs the consent answer
// and hides itself.
class TrackingPromptPanel : public PanelAbstract {
 public:
  // The player was sent away; their answer is logged when the app is back.
  bool isSettingsOpened = false;

  void ClosePanel() { Close(); }
  void Deactivate() { Hide(); }

 protected:
  // `focusLog` names the panel's focus check in the log.
  explicit TrackingPromptPanel(const char* focusLog) : focusLog_(focusLog) {}

  // Shows the panel with nobody sent away yet.
  void Open();
  void OnApplicationFocus(bool focus) final;

 private:
  const char* focusLog_;
};

}  // namespace ink
