#pragma once

#include <vector>

#include "engine/core/Singleton.h"

namespace ink {

class UiPanel;

// The stack of open screens: a back action closes the top one and reveals the one below. A
// screen may be on the stack more than once; nothing checks.
class UiPanelController final : public Singleton<UiPanelController> {
 public:
  // Puts the panel on top (showing it is the caller's business); it is drawn above the others.
  void PushPanel(UiPanel& panel);
  // Pops and hides the top panel, then shows the one below if it is hidden.
  void BackPanel();
  // Pops and hides the top panel; the one below stays as it is.
  void DeleteLastPopup();
  // Pops and hides every panel.
  void ClearPanel();
  // The top panel, or null.
  UiPanel* GetLastPopup() const;
  // The stack from the bottom, for the run report.
  std::vector<UiPanel*> stack() const;

  // The screen put at the bottom of the stack when the controller starts (the home screen).
  Ref<UiPanel> homePanel;

 protected:
  void OnEnable() override;

 private:
  std::vector<Ref<UiPanel>> stackPanel;
};

}  // namespace ink
