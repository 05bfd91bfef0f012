/*
 * Builds the card with the sound, music and vibration switches and the SettingsComponent that runs
 * them. The component is added to the given row first, because the switches take their sprite
 * names from it and are then stored back in its button fields.
 */
#include "game/scenes/SettingsSwitches.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/scenes/UiKit.h"
#include "game/ui/SettingsComponent.h"

namespace ink {

using ui::RectTransform;

SettingsComponent& SettingsSwitches::Build(RectTransform& row) {
  UiKit::Card(row, "Card", {0, 0}, {760, 280}, UiKit::Palette::Cream(), 60);
  auto& settings = row.gameObject().AddComponent<SettingsComponent>();
  // These arrays run in parallel with sprites, handlers and fields below: one index describes one
  // switch, so a new switch needs an entry in all five and a higher loop limit.
  const char* names[] = {"SoundButton", "MusicButton", "VibrateButton"};
  const char* captions[] = {"SOUND", "MUSIC", "VIBRATE"};
  const std::string* sprites[] = {&settings.soundOn, &settings.musicOn, &settings.vibrateOn};
  void (SettingsComponent::*handlers[])() = {&SettingsComponent::SoundChangeOnClicked,
                                             &SettingsComponent::MusicChangeOnClicked,
                                             &SettingsComponent::VibrateChangeOnClicked};
  Ref<ui::Button>* fields[] = {&settings.soundBtn, &settings.musicBtn, &settings.vibrateBtn};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x -230, 0 and 230. Captions 220 wide thus stay 10 apart.
    float x = -230.0f + 230.0f * static_cast<float>(i);
    RectTransform& toggle = UiKit::Place(row, names[i], {x, 25}, {150, 150});
    toggle.gameObject().AddComponent<ui::Image>().SetSprite(*sprites[i]);
    auto& button = toggle.gameObject().AddComponent<ui::Button>().SetTransition(ui::ButtonTransition::Scale);
    UiKit::OnClick(button, settings, handlers[i]);
    *fields[i] = &button;
    UiKit::InkLabel(UiKit::Place(row, "Caption", {x, -90}, {220, 60}), "Text", captions[i], 40);
  }
  return settings;
}

}  // namespace ink
