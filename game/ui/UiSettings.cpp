/*
 * Refreshes the settings screen at each opening and handles its interface switch and back button.
 * A click on the switch flips the value in PlayerPrefs, and ShowViewUi then reads it back to pick
 * the sprite, so the picture follows what is stored.
 */
#include "game/ui/UiSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/common/SoundManager.h"
#include "game/ui/RowSlide.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiSettings::OnEnable() {
  UiPanel::OnEnable();
  if (SettingsComponent* settings = settingsComponent.get()) settings->LoadInfoSettings();
  ShowViewUi();
  StopAllCoroutines();
  StartCoroutine(RowSlide::In(childs));
}

void UiSettings::OnDisable() { StopAllCoroutines(); }

void UiSettings::ShowViewUi() {
  ui::Button* button = viewUi.get();
  ui::Image* image = button ? button->GetComponent<ui::Image>() : nullptr;
  SettingsComponent* settings = settingsComponent.get();
  // Both sprites belong to the settings component; without it or the button's image the picture
  // stays unchanged.
  if (!image || !settings) return;
  // The switch reuses the music sprites.
  image->SetSprite(PlayerPrefs::GetInt(UI_KEY, 1) == 1 ? settings->musicOn : settings->musicOff);
  image->SetNativeSize();
}

void UiSettings::ViewUiOnClicked() {
  SoundManager::PlayClick();
  // A missing key counts as 1, so the first click saves 0 and the next saves 1.
  PlayerPrefs::SetInt(UI_KEY, PlayerPrefs::GetInt(UI_KEY, 1) == 1 ? 0 : 1);
  ShowViewUi();
}

void UiSettings::BackOnClicked() {
  SoundManager::PlayClick();
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
}

INK_REGISTER_COMPONENT(UiSettings)

}  // namespace ink
