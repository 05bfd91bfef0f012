#pragma once

#include "game/ui/UiPanel.h"

namespace ink::ui {
class Animator;
}

namespace ink {

// A panel that animates its own way out: showing activates it; hiding plays the animator's
// "Close" trigger and deactivates the panel HIDE_SECONDS of real time later; closing sets the
// animator's "Close" flag and leaves the rest to the animation. While shown, it hears the app's
// focus changes through OnApplicationFocus.
class PanelAbstract : public UiPanel {
 public:
  static constexpr float HIDE_SECONDS = 0.5f;

  // The panel's animator; its own when not set. May be absent.
  Ref<ui::Animator> animator;

  void Show();
  void Hide();
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The app gained (true) or lost focus while the panel is shown.
  virtual void OnApplicationFocus(bool) {}

 private:
  int focusListener_ = -1;
};

}  // namespace ink
