/*
 * Attaches theme components to finished UI elements so that they can change between a normal and a
 * HALLOWEEN look. The normal half of each pair is read from the live element, so an element needs
 * its day look before it is passed in. The colour, sprite and skin helpers then apply the current
 * theme at once if a ThemeHandleEventManager exists. Dress does this for a whole tree, choosing
 * night colours by palette lookup and leaving alone what already has a ThemeGame.
 */
#include "game/scenes/ThemeKit.h"

#include <optional>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/common/DynamicPositionUiTheme.h"
#include "game/common/ThemeGame.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/common/ThemeSpine.h"
#include "game/scenes/UiKit.h"

namespace ink {

using ui::RectTransform;

namespace {

using Palette = UiKit::Palette;

// The night colour of a palette colour used by the screens, if it has one.
std::optional<Color> NightImage(Color c) {
  // Colours match by equality, so a screen has to use the Palette values themselves. Several day
  // colours share a night one, such as Green and Yellow, while Red, Purple and Grey have no row
  // and stay as they are.
  const std::pair<Color, Color> table[] = {
      {Palette::Paper(), ThemeKit::Night::Sky()},          {Palette::Cream(), ThemeKit::Night::Card()},
      {Palette::Green(), ThemeKit::Night::Pumpkin()},      {Palette::DarkGreen(), ThemeKit::Night::DeepPumpkin()},
      {Palette::Blue(), ThemeKit::Night::Violet()},        {Palette::DeepBlue(), ThemeKit::Night::DeepViolet()},
      {Palette::Yellow(), ThemeKit::Night::Pumpkin()},     {Palette::Orange(), ThemeKit::Night::Violet()},
      {Palette::DarkOrange(), ThemeKit::Night::DeepViolet()},
  };
  for (const auto& [day, night] : table) {
    if (c == day) return night;
  }
  // The dimming behind a popup turns to the night sky.
  if (c.WithAlpha(1.0f) == render::INK && c.a >= 0.5f && c.a < 1.0f) return ThemeKit::Night::Sky().WithAlpha(c.a);
  // Opaque ink and faint ink, such as a card's shadow at 0.22, end up here and keep their colour.
  return std::nullopt;
}

void Refresh(ThemeGame& view) {
  if (auto* hub = ThemeHandleEventManager::Instance()) view.ApplyTheme(hub->themeType);
}

}  // namespace

// Reuses the element's ThemeGame, so Colour and Sprite on one image fill different fields of the
// same component.
ThemeGame& ThemeKit::On(GameObject& o) {
  auto* view = o.GetComponent<ThemeGame>();
  return view ? *view : o.AddComponent<ThemeGame>();
}

void ThemeKit::Dress(RectTransform& root) {
  for (ui::Image* image : root.gameObject().GetComponentsInChildren<ui::Image>(true)) {
    // Sprites keep their own colours; only flat cards and buttons change.
    if (!image->sprite().empty() || image->GetComponent<ThemeGame>()) continue;
    if (auto night = NightImage(image->color())) Colour(*image, *night);
  }
  for (ui::Text* text : root.gameObject().GetComponentsInChildren<ui::Text>(true)) {
    // Only text still in plain ink turns to Moon; white captions and the grey subtitle do not
    // match.
    if (text->color() == render::INK && !text->GetComponent<ThemeGame>()) TextColour(*text, Night::Moon());
  }
}

ThemeGame& ThemeKit::Colour(ui::Image& image, Color halloween) {
  ThemeGame& view = On(image.gameObject());
  view.targetGraphic = &image;
  // Index 0 is the normal look and index 1 the night one. The colour is read before Refresh, which
  // may change it.
  view.colorImage = {image.color(), halloween};
  Refresh(view);
  return view;
}

ThemeGame& ThemeKit::TextColour(ui::Text& text, Color halloween) {
  ThemeGame& view = On(text.gameObject());
  view.textColorTMP = &text;
  view.colorTextTMP = {text.color(), halloween};
  Refresh(view);
  return view;
}

ThemeGame& ThemeKit::Sprite(ui::Image& image, std::string halloween) {
  ThemeGame& view = On(image.gameObject());
  view.targetGraphic = &image;
  view.themeSprite = {image.sprite(), std::move(halloween)};
  Refresh(view);
  return view;
}

ui::Image& ThemeKit::NightPicture(RectTransform& parent, const char* name, const char* sprite, Vector2 at,
                                  Vector2 size) {
  ui::Image& image = UiKit::Picture(parent, name, "", at, size);
  ThemeGame& view = On(image.gameObject());
  view.targetGraphic = &image;
  view.themeSprite = {"", sprite};
  // Disabled before Refresh, because with no manager Refresh does nothing and the picture has to
  // stay hidden.
  image.SetEnabled(false);
  Refresh(view);
  return image;
}

void ThemeKit::Decorate(RectTransform& screen, float top, float bottom) {
  NightPicture(screen, "NightBatLeft", "bat", {-330, top}, {170, 85}).transform().SetLocalRotation(-12.0f);
  NightPicture(screen, "NightBatRight", "bat", {360, top - 70}, {130, 65}).transform().SetLocalRotation(10.0f);
  NightPicture(screen, "NightPumpkinLeft", "pumpkin", {-420, bottom}, {170, 160});
  NightPicture(screen, "NightPumpkinRight", "pumpkin", {430, bottom - 10}, {130, 124});
}

// Only records the two places and does not apply the theme here. It adds a new component on each
// call, so call it once per element.
DynamicPositionUiTheme& ThemeKit::Position(RectTransform& rect, Vector2 halloween) {
  auto& place = rect.gameObject().AddComponent<DynamicPositionUiTheme>();
  place.rectTransform = &rect;
  Vector2 now = rect.anchoredPosition();
  place.themePositions = {{ThemeType::NORMAL, now.x, now.y}, {ThemeType::HALLOWEEN, halloween.x, halloween.y}};
  return place;
}

ThemeSpine& ThemeKit::Skin(RectTransform& figure, const char* halloween) {
  auto& view = figure.gameObject().AddComponent<ThemeSpine>();
  auto* skeleton = figure.gameObject().GetComponent<SkeletonAnimation>();
  view.skeletonAnimUI = skeleton;
  view.themeSkin = {skeleton ? skeleton->initialSkinName : "", halloween};
  // A figure built without a skin name, or one with no skeleton, gets this as its normal skin.
  if (view.themeSkin[0].empty()) view.themeSkin[0] = "skin_1";
  if (auto* hub = ThemeHandleEventManager::Instance()) view.ApplyTheme(hub->themeType);
  return view;
}

}  // namespace ink
