#include "app/UiSample.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ink {

namespace {

using ui::Anchor;
using ui::RectTransform;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

constexpr float OUTLINE = 6.0f;

RectTransform& Place(RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
  return RectTransform::Create(parent, name).SetAnchoredPosition(at).SetSize(size);
}

// A flat rounded card with an ink outline and a soft shadow under it.
ui::Image& Card(RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color, float radius) {
  Place(parent, "Shadow", at + Vector2(0, -16), size)
      .gameObject()
      .AddComponent<ui::Image>()
      .SetCornerRadius(radius)
      .SetColor(render::INK.WithAlpha(0.22f))
      .SetRaycastTarget(false);
  auto& card = Place(parent, name, at, size).gameObject().AddComponent<ui::Image>();
  card.SetCornerRadius(radius).SetOutline(render::INK, OUTLINE).SetColor(color);
  return card;
}

ui::Text& Label(RectTransform& parent, const char* name, const char* text, float fontSize, Vector2 at = {}) {
  RectTransform& rect = RectTransform::Create(parent, name).Stretch().SetAnchoredPosition(at);
  auto& label = rect.gameObject().AddComponent<ui::Text>();
  label.SetText(text).SetFontSize(fontSize).SetRaycastTarget(false);
  label.SetShadow(render::INK.WithAlpha(0.35f), {0, -5});
  return label;
}

ui::Button& MakeButton(RectTransform& card, const char* name, const char* text, Vector2 at, Color face, Color lip) {
  // The darker lip under the face makes the button stand off the card.
  Place(card, "Lip", at + Vector2(0, -14), {380, 150})
      .gameObject()
      .AddComponent<ui::Image>()
      .SetCornerRadius(52)
      .SetOutline(render::INK, OUTLINE)
      .SetColor(lip)
      .SetRaycastTarget(false);
  auto& image = Place(card, name, at, {380, 150}).gameObject().AddComponent<ui::Image>();
  image.SetCornerRadius(52).SetOutline(render::INK, OUTLINE).SetColor(face);
  Label(image.rectTransform(), "Text", text, 68, {0, 4});
  auto& button = image.gameObject().AddComponent<ui::Button>();
  button.SetTransition(ui::ButtonTransition::Scale);
  return button;
}

void AddGauge(RectTransform& card) {
  RectTransform& gauge = Place(card, "Gauge", {-210, 250}, {320, 320});
  auto& face = gauge.gameObject().AddComponent<ui::Image>();
  face.SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, OUTLINE).SetColor(Hex("#2b3f9e"));
  auto& fill = RectTransform::Create(gauge, "Fill").Stretch(14, 14, 14, 14).gameObject().AddComponent<ui::Image>();
  fill.SetShape(ui::ImageShape::Ellipse).SetFill(ui::FillMethod::Radial360, ui::FillOrigin::Top).SetFillAmount(0.3f);
  fill.SetColor(Hex("#ffd43b"));
  auto& hole = RectTransform::Create(gauge, "Hole").Stretch(66, 66, 66, 66).gameObject().AddComponent<ui::Image>();
  hole.SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, OUTLINE).SetColor(Hex("#3b5bdb"));
  Label(hole.rectTransform(), "Value", "30%", 58);
  Label(card, "GaugeCaption", "TIME", 44, {-210, 40});
}

void AddBonus(RectTransform& card) {
  // Half faded as a whole: the card, its shadow and what is on it.
  RectTransform& group = Place(card, "BonusGroup", {210, 250}, {320, 320});
  group.gameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
  auto& bonus = Card(group, "Bonus", {0, 0}, {320, 320}, Hex("#2f9e44"), 44);
  auto& coin = Place(bonus.rectTransform(), "Coin", {0, 40}, {150, 150}).gameObject().AddComponent<ui::Image>();
  coin.SetSprite("coin").SetPreserveAspect(true).SetRaycastTarget(false);
  Label(bonus.rectTransform(), "Caption", "BONUS", 50, {0, -100});
}

}  // namespace

void BuildUiSample(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.CreateGameObject("Main Camera").AddComponent<Camera>();
  ui::Canvas& canvas = ui::Canvas::Create(scene, "Canvas");
  RectTransform& root = canvas.rectTransform();

  RectTransform& card = Card(root, "Panel", {0, 0}, {920, 1320}, Hex("#3b5bdb"), 64).rectTransform();
  auto& ribbon = Card(card, "Ribbon", {0, 660}, {720, 170}, Hex("#f76707"), 56);
  Label(ribbon.rectTransform(), "Title", "INKGUARD", 96, {0, 4});
  Label(card, "Subtitle", "Sample panel", 52, {0, 490}).SetColor(Hex("#dbe4ff"));
  AddGauge(card);
  AddBonus(card);

  auto& status = Card(card, "Status", {0, -130}, {760, 120}, Hex("#5c677d"), 60);
  ui::Text& statusText = Label(status.rectTransform(), "StatusText", "Press a button", 54, {0, 2});
  auto& pulse = status.gameObject().AddComponent<ui::Animator>();
  ui::AnimatorClip clip{"trigger"};
  clip.Track(ui::AnimatorProperty::Scale).Key(0, {1, 1, 1}).Key(0.12f, {1.12f, 1.12f, 1}).Key(0.3f, {1, 1, 1});
  pulse.AddClip(clip);
  RectTransform& sparkleRect = RectTransform::Create(status.rectTransform(), "Sparkle");
  auto& sparkle = sparkleRect.gameObject().AddComponent<ui::ParticleEffect>();
  ParticleSystem& stars = sparkle.particles();
  stars.playOnAwake = false;
  stars.useUnscaledTime = true;
  stars.bursts = {{0.0f, 16}};
  stars.startLifetime = {1.2f, 1.6f};
  stars.startSpeed = {3.0f, 5.5f};
  stars.startSize = {0.45f, 0.75f};
  stars.spread = 150.0f;
  stars.gravity = {0.0f, -5.0f};
  stars.endSizeScale = 0.0f;
  stars.endColor = Color::white();  // they shrink away: faded yellow over blue turns grey
  stars.sprite = "star";

  Ref<ui::Image> statusRef(&status);
  Ref<ui::Text> textRef(&statusText);
  Ref<ui::Animator> pulseRef(&pulse);
  Ref<ui::ParticleEffect> sparkleRef(&sparkle);
  auto pressed = [=](const char* what, Color color) {
    if (!textRef || !statusRef) return;
    textRef->SetText(what);
    statusRef->SetColor(color);
    if (pulseRef) pulseRef->SetTrigger("trigger");
    if (sparkleRef) sparkleRef->Play();
  };
  MakeButton(card, "PlayButton", "PLAY", {-215, -440}, Hex("#40c057"), Hex("#2b8a3e")).onClick.Subscribe([=] {
    pressed("PLAY pressed!", Hex("#2f9e44"));
  });
  MakeButton(card, "ShopButton", "SHOP", {215, -440}, Hex("#fd7e14"), Hex("#d9480f")).onClick.Subscribe([=] {
    pressed("SHOP pressed!", Hex("#e8590c"));
  });
}

}  // namespace ink
