#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace ink {

// The sound, music and vibration switches, shared by the pause and settings screens. Each
// button's image shows its on or off sprite at that sprite's native size; both screens read the
// saved settings when shown, so they always agree.
class SettingsComponent final : public Behaviour {
 public:
  Ref<ui::Button> soundBtn;
  Ref<ui::Button> musicBtn;
  Ref<ui::Button> vibrateBtn;
  std::string soundOn = "toggle_sound_on", soundOff = "toggle_sound_off";
  std::string musicOn = "toggle_music_on", musicOff = "toggle_music_off";
  std::string vibrateOn = "toggle_vibrate_on", vibrateOff = "toggle_vibrate_off";

  // Shows each switch's saved state.
  void LoadInfoSettings();
  // Each flips its setting after the click, so switching sound on is silent and off is heard.
  void SoundChangeOnClicked();
  void MusicChangeOnClicked();
  void VibrateChangeOnClicked();
};

}  // namespace ink
