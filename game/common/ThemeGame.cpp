/*
 * Applies the theme's sprite, image colour and text colour, each from its own list. ThemedView
 * calls Dress on enabling and on a theme change. The lists are checked separately, so one that is
 * too short leaves just its own property alone.
 */
#include "game/common/ThemeGame.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ink {

void ThemeGame::Reflect(FieldVisitor& v) {
  v.Field("typeImage", typeImage);
  v.Field("targetGraphic", targetGraphic);
  v.Field("textColorTMP", textColorTMP);
  v.Field("colorTextTMP", colorTextTMP);
  v.Field("themeSprite", themeSprite);
  v.Field("colorImage", colorImage);
}

void ThemeGame::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<ui::Image>();
}

void ThemeGame::Dress(ThemeType t) {
  auto index = static_cast<size_t>(ToInt(t));
  ui::Image* image = targetGraphic.get();
  // With two sprites HALLOWEEN (1) takes the second; with one sprite the size test fails and the
  // image keeps what it has.
  if (image && themeSprite.size() > 1 && index < themeSprite.size()) {
    image->SetSprite(themeSprite[index]);
    image->SetEnabled(!themeSprite[index].empty());
  }
  // A colour the screen's own code has changed since (a dimmed button) is left as it is.
  if (image && colorImage.size() > 1 && index < colorImage.size() &&
      std::find(colorImage.begin(), colorImage.end(), image->color()) != colorImage.end()) {
    image->SetColor(colorImage[index]);
  }
  ui::Text* text = textColorTMP.get();
  if (text && colorTextTMP.size() > 1 && index < colorTextTMP.size()) {
    // The alpha of the listed colour is ignored: the text is made fully opaque.
    text->SetColor(colorTextTMP[index].WithAlpha(1.0f));
  }
  // This follows SetSprite so that the size is taken from the new sprite.
  if (image && typeImage == ImageType::SetNativeSize) image->SetNativeSize();
}

INK_REGISTER_COMPONENT(ThemeGame)

}  // namespace ink
