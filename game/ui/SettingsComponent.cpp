/*
 * Flips saved settings and redraws the switches from them. The component caches no state of its
 * own: each handler saves first, then tells the sound side where needed, then reloads all three
 * buttons.
 */
#include "game/ui/SettingsComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"

namespace ink {

namespace {

void ShowState(const Ref<ui::Button>& button, bool on, const std::string& onSprite, const std::string& offSprite) {
  ui::Button* b = button.get();
  ui::Image* image = b ? b->GetComponent<ui::Image>() : nullptr;
  // A missing button, or one without an image, is skipped, so a screen may leave a switch out.
  if (!image) return;
  image->SetSprite(on ? onSprite : offSprite);
  // Must follow SetSprite, or the size would be taken from the sprite being replaced.
  image->SetNativeSize();
}


}  // namespace

void SettingsComponent::LoadInfoSettings() {
  ShowState(soundBtn, SLSystem::Sound(), soundOn, soundOff);
  ShowState(musicBtn, SLSystem::Music(), musicOn, musicOff);
  ShowState(vibrateBtn, SLSystem::Vibrate(), vibrateOn, vibrateOff);
}

void SettingsComponent::SoundChangeOnClicked() {
  SoundManager::PlayClick();
  SLSystem::SetSound(!SLSystem::Sound());
  // Reads the setting back, so listeners get the value just saved.
  SoundManager::updateSoundEvent.Raise(SLSystem::Sound());
  LoadInfoSettings();
}

void SettingsComponent::MusicChangeOnClicked() {
  SoundManager::PlayClick();
  SLSystem::SetMusic(!SLSystem::Music());
  // UpdateMusic is passed no value, so the setting has to be saved before the call.
  if (auto* sound = SoundManager::Instance()) sound->UpdateMusic();
  LoadInfoSettings();
}

void SettingsComponent::VibrateChangeOnClicked() {
  SoundManager::PlayClick();
  SLSystem::SetVibrate(!SLSystem::Vibrate());
  LoadInfoSettings();
}

INK_REGISTER_COMPONENT(SettingsComponent)

}  // namespace ink
