/*
 * Builds one panel from nested rectangles and wires its two buttons to a shared reaction. The
 * layout comes first, then the status line with its pulse animation and star burst, and last the
 * button handlers that drive them. The handlers run long after BuildUiSample has returned, so they
 * hold Refs to the status parts and test them before use.
 */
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
#include "game/scenes/UiKit.h"

namespace ink {

namespace {

using ui::RectTransform;

// Three ellipses stacked in creation order make the ring. Insets of 14 and 66 on each side of the
// 320 face leave a fill 292 wide and a hole 188 wide, so a band of 52 stays visible. The fill
// amount 0.3 and the "30%" label are separate literals and have to be changed together.
void AddGauge(RectTransform& card) {
  RectTransform& gauge = UiKit::Place(card, "Gauge", {-210, 250}, {320, 320});
  auto& face = gauge.gameObject().AddComponent<ui::Image>();
  face.SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, UiKit::kOutline).SetColor(UiKit::Palette::DeepBlue());
  auto& fill = RectTransform::Create(gauge, "Fill").Stretch(14, 14, 14, 14).gameObject().AddComponent<ui::Image>();
  fill.SetShape(ui::ImageShape::Ellipse).SetFill(ui::FillMethod::Radial360, ui::FillOrigin::Top).SetFillAmount(0.3f);
  fill.SetColor(UiKit::Palette::Yellow());
  auto& hole = RectTransform::Create(gauge, "Hole").Stretch(66, 66, 66, 66).gameObject().AddComponent<ui::Image>();
  hole.SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, UiKit::kOutline).SetColor(UiKit::Palette::Blue());
  UiKit::Label(hole.rectTransform(), "Value", "30%", 58);
  UiKit::Label(card, "GaugeCaption", "TIME", 44, {-210, 40});
}

// The wrapper has the card's own size and holds it at its centre, so it adds nothing to the layout
// but its place and its alpha.
void AddBonus(RectTransform& card) {
  // Half faded as a whole: the card, its shadow and what is on it.
  RectTransform& group = UiKit::Place(card, "BonusGroup", {210, 250}, {320, 320});
  group.gameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
  auto& bonus = UiKit::Card(group, "Bonus", {0, 0}, {320, 320}, UiKit::Hex("#2f9e44"), 44);
  auto& coin = UiKit::Place(bonus.rectTransform(), "Coin", {0, 40}, {150, 150}).gameObject().AddComponent<ui::Image>();
  // The coin is decoration: it keeps its proportions inside the square and takes no pointer hits.
  coin.SetSprite("coin").SetPreserveAspect(true).SetRaycastTarget(false);
  UiKit::Label(bonus.rectTransform(), "Caption", "BONUS", 50, {0, -100});
}

}  // namespace

void BuildUiSample(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.CreateGameObject("Main Camera").AddComponent<Camera>();
  ui::Canvas& canvas = ui::Canvas::Create(scene, "Canvas");
  RectTransform& root = canvas.rectTransform();

  RectTransform& card = UiKit::Card(root, "Panel", {0, 0}, {920, 1320}, UiKit::Palette::Blue(), 64).rectTransform();
  // The panel is 1320 high, so y = 660 is its top edge and the 170 high ribbon straddles it, 85
  // above and 85 below.
  auto& ribbon = UiKit::Card(card, "Ribbon", {0, 660}, {720, 170}, UiKit::Hex("#f76707"), 56);
  UiKit::Label(ribbon.rectTransform(), "Title", "INKGUARD", 96, {0, 4});
  UiKit::Label(card, "Subtitle", "Sample panel", 52, {0, 490}).SetColor(UiKit::Hex("#dbe4ff"));
  AddGauge(card);
  AddBonus(card);

  auto& status = UiKit::Card(card, "Status", {0, -130}, {760, 120}, UiKit::Hex("#5c677d"), 60);
  ui::Text& statusText = UiKit::Label(status.rectTransform(), "StatusText", "Press a button", 54, {0, 2});
  auto& pulse = status.gameObject().AddComponent<ui::Animator>();
  ui::AnimatorClip clip{"trigger"};
  // The scale peaks at 1.12 after 0.12 s and is back at 1 by 0.3 s, so the card rests at its
  // normal size. SetTrigger in the handler below uses this clip's name, so the two strings must
  // match.
  clip.Track(ui::AnimatorProperty::Scale).Key(0, {1, 1, 1}).Key(0.12f, {1.12f, 1.12f, 1}).Key(0.3f, {1, 1, 1});
  pulse.AddClip(clip);
  RectTransform& sparkleRect = RectTransform::Create(status.rectTransform(), "Sparkle");
  auto& sparkle = sparkleRect.gameObject().AddComponent<ui::ParticleEffect>();
  ParticleSystem& stars = sparkle.particles();
  // Stars appear only when a press calls Play, and unscaled time keeps them moving even if game
  // time is slowed or stopped.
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
  stars.sprite.name = "star";

  Ref<ui::Image> statusRef(&status);
  Ref<ui::Text> textRef(&statusText);
  Ref<ui::Animator> pulseRef(&pulse);
  Ref<ui::ParticleEffect> sparkleRef(&sparkle);
  auto pressed = [=](const char* what, Color color) {
    // Text and colour change together or not at all; the pulse and the stars are extras, each
    // skipped if its object has gone.
    if (!textRef || !statusRef) return;
    textRef->SetText(what);
    statusRef->SetColor(color);
    if (pulseRef) pulseRef->SetTrigger("trigger");
    if (sparkleRef) sparkleRef->Play();
  };
  // Each handler copies `pressed` along with its Refs, so nothing in it points at this function's
  // locals.
  UiKit::Button(card, "PlayButton", "PLAY", {-215, -440}, {380, 150}, UiKit::Palette::Green(), UiKit::Palette::DarkGreen(), 68).onClick.Subscribe([=] {
    pressed("PLAY pressed!", UiKit::Hex("#2f9e44"));
  });
  UiKit::Button(card, "ShopButton", "SHOP", {215, -440}, {380, 150}, UiKit::Palette::Orange(), UiKit::Palette::DarkOrange(), 68).onClick.Subscribe([=] {
    pressed("SHOP pressed!", UiKit::Hex("#e8590c"));
  });
}

}  // namespace ink
