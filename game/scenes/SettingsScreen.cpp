/*
 * Lays out the settings screen as a stack of sliding rows on an inactive full-size root. The rows
 * and the switch card come from the same helpers as the pause screen, so a change there shows in
 * both. UiSettings receives the rows, the switches' component and the interface button, and
 * handles the presses on that button and on BACK.
 */
#include "game/scenes/SettingsScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/scenes/PopupScreens.h"
#include "game/scenes/SettingsSwitches.h"
#include "game/scenes/UiKit.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiSettings.h"
#include "game/ui/UiVersion.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

UiSettings& SettingsScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiSettings").Stretch();
  root.gameObject().SetActive(false);
  auto& settings = root.gameObject().AddComponent<UiSettings>();
  root.gameObject().AddComponent<ui::CanvasGroup>();
  UiKit::Backdrop(root, 0.8f);  // over home or play, the screen below hardly shows
  // Each call appends to settings.childs, so the order of the calls below is the order of the rows
  // in that list.
  auto row = [&](const char* name, float y, float height) -> RectTransform& {
    return PopupScreens::SlidingRow(root, settings.childs, name, y, height);
  };
  PopupScreens::Title(row("TitleRow", 560, 160), "SETTINGS", {0, 0}, Palette::Blue());
  // This must come before the interface switch is built, which reads its sprite name through
  // settingsComponent.
  settings.settingsComponent = &SettingsSwitches::Build(row("SwitchesRow", 250, 300));

  RectTransform& view = row("ViewUiRow", -60, 200);
  UiKit::Card(view, "Card", {0, 0}, {760, 180}, Palette::Cream(), 60);
  UiKit::InkLabel(UiKit::Place(view, "Caption", {-110, 0}, {460, 80}), "Text", "GAME UI", 54);
  RectTransform& toggle = UiKit::Place(view, "SettingsViewUiButton", {230, 0}, {150, 150});
  // The interface switch borrows the music switch's "on" sprite as its first picture.
  toggle.gameObject().AddComponent<ui::Image>().SetSprite(settings.settingsComponent->musicOn);
  auto& button = toggle.gameObject().AddComponent<ui::Button>().SetTransition(ui::ButtonTransition::Scale);
  UiKit::OnClick(button, settings, &UiSettings::ViewUiOnClicked);
  settings.viewUi = &button;

  UiKit::OnClick(UiKit::Button(row("BackRow", -320, 180), "SettingsBackButton", "BACK", {0, 0}, {560, 160},
                               Palette::Orange(), Palette::DarkOrange(), 72),
                 settings, &UiSettings::BackOnClicked);
  RectTransform& version = row("VersionRow", -520, 80);
  UiKit::Label(version, "Text", "", 44).gameObject().AddComponent<UiVersion>();
  return settings;
}

}  // namespace ink
