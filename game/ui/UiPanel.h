#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace ink {

// The base of every screen. A screen is shown by activating its object: its buttons become
// usable and its canvas group fades in over 0.2 s of real time (so it also plays while the game
// is paused). Its back button closes it and reveals the screen below on the panel stack.
class UiPanel : public Behaviour {
 public:
  static constexpr float kFadeInSeconds = 0.2f;

  // The buttons under the panel, gathered from its object and children at Awake if not set.
  std::vector<Ref<ui::Button>> listButtons;
  // The panel's alpha control; may be absent.
  Ref<ui::CanvasGroup> canvasGroup;

  void EnableAllButton();
  void DisableAllButton();
  void SetTypeButtons(ui::ButtonTransition transition);

  // Clicks and goes back one panel. Screens override it to add their own steps.
  virtual void Base_BackButtonOnClicked();

 protected:
  void Awake() override;
  // The shown behaviour: buttons on, fade in. Screens that extend it call it first.
  void OnEnable() override;
};

}  // namespace ink
