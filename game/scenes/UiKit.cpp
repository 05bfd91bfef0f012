/*
 * Creates the styled pieces that screens are put together from. Place makes a positioned child,
 * the other builders add images, text or behaviour to such elements, and most return the main
 * component so that the caller can adjust it further. Shadows, lips, labels and icons have their
 * raycast target turned off, so a press reaches the face or card they decorate. Colours come from
 * Palette, which ThemeKit later matches by value.
 */
#include "game/scenes/UiKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/RenderSettings.h"
#include "game/ui/UiCoinPanel.h"

namespace ink {

using ui::RectTransform;

// Text that does not parse gives white instead of an error. Palette calls this each time a colour
// is asked for.
Color UiKit::Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// The lookup is dereferenced unchecked, so the component has to sit on an element with a
// RectTransform.
RectTransform& UiKit::RectOf(Component& c) { return *c.GetComponent<RectTransform>(); }

RectTransform& UiKit::Place(RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
  return RectTransform::Create(parent, name).SetAnchoredPosition(at).SetSize(size);
}

// The raycast target is left alone here, unlike on the decorations, since the backdrop has to
// catch presses. ThemeKit gives ink a night colour only for an alpha from 0.5 up to but not
// including 1, so a fainter backdrop stays ink at night.
ui::Image& UiKit::Backdrop(RectTransform& parent, float alpha) {
  auto& backdrop = RectTransform::Create(parent, "Backdrop").Stretch().gameObject().AddComponent<ui::Image>();
  backdrop.SetColor(render::INK.WithAlpha(alpha));
  return backdrop;
}

// The shadow is a sibling of the card, not its child, so moving the returned card leaves the
// shadow behind. To move both, put the card in an element of its own and move that, as Coins does
// with its pill.
ui::Image& UiKit::Card(RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color, float radius) {
  Place(parent, "Shadow", at + Vector2(0, -16), size)
      .gameObject()
      .AddComponent<ui::Image>()
      .SetCornerRadius(radius)
      .SetColor(render::INK.WithAlpha(0.22f))
      .SetRaycastTarget(false);
  auto& card = Place(parent, name, at, size).gameObject().AddComponent<ui::Image>();
  card.SetCornerRadius(radius).SetOutline(render::INK, kOutline).SetColor(color);
  return card;
}

ui::Text& UiKit::Label(RectTransform& parent, const char* name, const std::string& text, float fontSize, Vector2 at) {
  RectTransform& rect = RectTransform::Create(parent, name).Stretch().SetAnchoredPosition(at);
  auto& label = rect.gameObject().AddComponent<ui::Text>();
  label.SetText(text).SetFontSize(fontSize).SetRaycastTarget(false);
  label.SetShadow(render::INK.WithAlpha(0.35f), {0, -5});
  return label;
}

// Starts from Label and overrides its shadow. The plain ink set here is also what ThemeKit::Dress
// looks for in text, so a label recoloured afterwards is not matched.
ui::Text& UiKit::InkLabel(RectTransform& parent, const char* name, const std::string& text, float fontSize,
                          Vector2 at) {
  ui::Text& label = Label(parent, name, text, fontSize, at);
  label.SetShadow(Color::clear());
  label.SetColor(render::INK);
  return label;
}

ui::Button& UiKit::Button(RectTransform& parent, const char* name, const std::string& caption, Vector2 at,
                          Vector2 size, Color face, Color lip, float fontSize) {
  // The button is one element holding its lip, so moving or scaling it moves everything.
  RectTransform& root = Place(parent, name, at, size);
  // Lip and face share this radius so that their corners line up; a 190 high button gets 66.5.
  float radius = size.y * 0.35f;
  Place(root, "Lip", {0, -14}, size)
      .gameObject()
      .AddComponent<ui::Image>()
      .SetCornerRadius(radius)
      .SetOutline(render::INK, kOutline)
      .SetColor(lip)
      .SetRaycastTarget(false);
  auto& faceImage = RectTransform::Create(root, "Face").Stretch().gameObject().AddComponent<ui::Image>();
  faceImage.SetCornerRadius(radius).SetOutline(render::INK, kOutline).SetColor(face);
  // An empty caption creates no Text child at all.
  if (!caption.empty()) Label(faceImage.rectTransform(), "Text", caption, fontSize, {0, 4});
  auto& button = root.gameObject().AddComponent<ui::Button>();
  // The Button sits on the root, while the face is the graphic it targets.
  button.SetTargetGraphic(&faceImage);
  button.SetTransition(ui::ButtonTransition::Scale);
  return button;
}

ui::Button& UiKit::IconButton(RectTransform& parent, const char* name, const char* sprite, Vector2 at, float diameter,
                              Color face, Color lip) {
  // Equal width and height turn the ellipses below into circles. The icon is inset by 22% on each
  // side, which leaves 56% of the diameter: about 73 pixels on a button of 130.
  RectTransform& root = Place(parent, name, at, {diameter, diameter});
  Place(root, "Lip", {0, -10}, {diameter, diameter})
      .gameObject()
      .AddComponent<ui::Image>()
      .SetShape(ui::ImageShape::Ellipse)
      .SetOutline(render::INK, kOutline)
      .SetColor(lip)
      .SetRaycastTarget(false);
  auto& faceImage = RectTransform::Create(root, "Face").Stretch().gameObject().AddComponent<ui::Image>();
  faceImage.SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, kOutline).SetColor(face);
  auto& icon = RectTransform::Create(faceImage.rectTransform(), "Icon")
                   .Stretch(diameter * 0.22f, diameter * 0.22f, diameter * 0.22f, diameter * 0.22f)
                   .gameObject()
                   .AddComponent<ui::Image>();
  icon.SetSprite(sprite).SetPreserveAspect(true).SetRaycastTarget(false);
  auto& button = root.gameObject().AddComponent<ui::Button>();
  button.SetTargetGraphic(&faceImage);
  button.SetTransition(ui::ButtonTransition::Scale);
  return button;
}

ui::Image& UiKit::Picture(RectTransform& parent, const char* name, const char* sprite, Vector2 at, Vector2 size) {
  auto& image = Place(parent, name, at, size).gameObject().AddComponent<ui::Image>();
  image.SetSprite(sprite).SetPreserveAspect(true).SetRaycastTarget(false);
  return image;
}

UiKit::CoinCounter UiKit::Coins(RectTransform& parent, Vector2 at) {
  RectTransform& pill = Place(parent, "CoinPanel", at, {330, 110});
  // The counter lives on the pill itself, so its RectTransform moves the card, coin and number
  // together.
  auto& counter = pill.gameObject().AddComponent<UiCoinPanel>();
  Card(pill, "Card", {0, 0}, {330, 110}, Palette::Cream(), 55);
  ui::Image& coin = Picture(pill, "Coin", "coin", {-120, 0}, {96, 96});
  // The number's box runs from -65 to 145 and the coin ends at -72, so right-aligned digits grow
  // towards the coin and have 210 pixels before they reach it.
  counter.textCoin = &InkLabel(Place(pill, "Number", {40, 2}, {210, 100}), "Text", "0", 64);
  counter.textCoin->SetAlignment(ui::TextAnchor::MiddleRight);
  return {counter, coin.rectTransform()};
}

RectTransform& UiKit::Figure(RectTransform& parent, const char* name, const char* skeleton, const char* animation,
                             Vector2 at, float unitSize, bool flip, const char* skin) {
  RectTransform& rect = Place(parent, name, at, {unitSize, unitSize});
  auto& anim = rect.gameObject().AddComponent<SkeletonAnimation>();
  anim.skeletonData = skeleton;
  anim.animationName = animation;
  anim.initialSkinName = skin;
  // Real time keeps the figure moving while game time is slowed or stopped.
  anim.unscaledTime = true;
  rect.gameObject().AddComponent<SkeletonGraphic>().SetUnitSize(unitSize).SetFlipX(flip).SetRaycastTarget(false);
  return rect;
}

}  // namespace ink
