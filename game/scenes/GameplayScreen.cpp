/*
 * Lays out the play screen and hands its moving parts to UiGameplay. Build makes an inactive root
 * with the controller on it, then adds the top row, binding buttons to the controller's methods,
 * and calls two helpers for the ink bar and the clock. Each helper wires its own component to the
 * images it drives and returns it, and Build stores it in the controller. Nothing here reacts to
 * play: the code sets the starting look and the references that later updates work through.
 */
#include "game/scenes/GameplayScreen.h"

#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/drawing/StarCheckPointPencil.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/session/TimerClockEndGame.h"
#include "game/ui/UiGameplay.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// Heights are measured from the middle of the screen, upward. The level card, the buttons and the
// night pictures follow kTopRow, while the ink bar and the clock follow kBarRow, 120 units lower.
constexpr float kTopRow = 860.0f;
constexpr float kBarRow = 740.0f;
constexpr Vector2 kEnergyBarSize{640.0f, 54.0f};

// Builds the bar in layers, paper first and ink above it, then the marks. PencilEnergyUi keeps
// references to the fill, dividers and stars, so it can update them without searching the tree.
PencilEnergyUi& BuildInkBar(RectTransform& root) {
  RectTransform& holder = UiKit::Place(root, "EnergyUi", {-40, kBarRow}, kEnergyBarSize);
  auto& meter = holder.gameObject().AddComponent<PencilEnergyUi>();
  auto& back = RectTransform::Create(holder, "Back").Stretch().gameObject().AddComponent<ui::Image>();
  // Half the height as corner radius gives fully round ends: 54 units make a radius of 27.
  back.SetCornerRadius(kEnergyBarSize.y * 0.5f).SetOutline(render::INK, UiKit::kOutline).SetColor(Palette::Paper());
  ThemeKit::Colour(back, ThemeKit::Night::Moon());  // the ink must still show on it at night
  auto& fill = RectTransform::Create(holder, "Fill").Stretch(8, 8, 8, 8).gameObject().AddComponent<ui::Image>();
  // The 16 is the two insets of 8 above and below. The ink is 54 - 16 = 38 units high, so its
  // radius is 19; change the inset and this number together.
  fill.SetCornerRadius((kEnergyBarSize.y - 16) * 0.5f).SetColor(render::INK);
  // The ink starts full. Filling from the left means a smaller amount takes ink away at the right
  // end.
  fill.SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left).SetFillAmount(1.0f);
  fill.SetRaycastTarget(false);
  meter.filledEnergy = &fill;
  // Dividers and stars are placed from the bar's left end.
  for (int i = 0; i < 2; ++i) {
    // No position is given, so both dividers begin at the bar's left end. With this anchor, a
    // mark's x is simply its distance along the bar.
    RectTransform& divider = RectTransform::Create(holder, "Divider").SetAnchor({0.0f, 0.5f}).SetSize({10, 74});
    divider.gameObject().AddComponent<ui::Image>().SetCornerRadius(5).SetColor(Palette::Orange()).SetRaycastTarget(false);
    meter.splitCheckPoints[static_cast<size_t>(i)] = &divider;
  }
  for (int i = 0; i < 3; ++i) {
    // A star has three levels: the slot with the component, the empty star, and the lit star
    // stretched over it. The highlight is a child of the image, so it keeps the image's place and
    // size, and hiding it uncovers the empty star.
    RectTransform& slot = RectTransform::Create(holder, "Star").SetAnchor({0.0f, 0.5f}).SetSize({84, 84});
    auto& star = slot.gameObject().AddComponent<StarCheckPointPencil>();
    RectTransform& image = RectTransform::Create(slot, "Image").SetAnchor({0.0f, 0.5f}).SetSize({84, 84});
    image.gameObject().AddComponent<ui::Image>().SetSprite("star_empty").SetRaycastTarget(false);
    RectTransform& lit = RectTransform::Create(image, "Highlight").Stretch();
    lit.gameObject().AddComponent<ui::Image>().SetSprite("star").SetRaycastTarget(false);
    star.mainImg = &image;
    star.starHighlight = &lit;
    meter.checkPointPencils[static_cast<size_t>(i)] = &star;
  }
  return meter;
}

// The clock is three discs stacked by creation order. The red dial is 200 - 36 = 164 units across
// and the cream hole 200 - 96 = 104, which leaves a ring 30 units wide around the number.
TimerClockEndGame& BuildClock(RectTransform& root) {
  RectTransform& face = UiKit::Place(root, "Clock", {410, kBarRow - 40}, {200, 200});
  auto& clock = face.gameObject().AddComponent<TimerClockEndGame>();
  face.gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse).SetOutline(render::INK, UiKit::kOutline)
      .SetColor(Palette::Cream());
  auto& dial = RectTransform::Create(face, "Dial").Stretch(18, 18, 18, 18).gameObject().AddComponent<ui::Image>();
  // A radial fill that starts at the top and begins complete, so lowering the amount opens a gap
  // in the ring like a clock hand's sweep.
  dial.SetShape(ui::ImageShape::Ellipse).SetFill(ui::FillMethod::Radial360, ui::FillOrigin::Top).SetFillAmount(1.0f);
  dial.SetColor(Palette::Red()).SetRaycastTarget(false);
  auto& hole = RectTransform::Create(face, "Hole").Stretch(48, 48, 48, 48).gameObject().AddComponent<ui::Image>();
  hole.SetShape(ui::ImageShape::Ellipse).SetColor(Palette::Cream()).SetRaycastTarget(false);
  clock.filledImage = &dial;
  clock.timerTM = &UiKit::InkLabel(face, "Number", "6", 84, {0, 2});
  auto& pulse = face.gameObject().AddComponent<ui::Animator>();
  // One beat swells the face to 1.15 at 0.1 seconds and is back at 1 by 0.25. It must end at scale
  // 1, or the clock would stay enlarged after it.
  ui::AnimatorClip beat{"trigger"};
  beat.Track(ui::AnimatorProperty::Scale).Key(0, {1, 1, 1}).Key(0.1f, {1.15f, 1.15f, 1}).Key(0.25f, {1, 1, 1});
  pulse.AddClip(beat);
  clock.clockAnim = &pulse;
  // Both icons share one place at the clock's lower right and start hidden. The name picks the
  // field that receives the object, so renaming "WinIcon" here means changing the comparison below
  // too.
  for (auto [name, sprite] : {std::pair{"WinIcon", "icon_check"}, std::pair{"LoseIcon", "icon_cross"}}) {
    RectTransform& icon = UiKit::Place(face, name, {70, -70}, {110, 110});
    icon.gameObject().AddComponent<ui::Image>().SetSprite(sprite).SetRaycastTarget(false);
    icon.gameObject().SetActive(false);
    (std::string_view(name) == "WinIcon" ? clock.winIcon : clock.loseIcon) = &icon.gameObject();
  }
  face.gameObject().SetActive(false);
  return clock;
}

}  // namespace

// The root is made inactive at once and stays so until the scene layout or the game's own flow
// opens it.
UiGameplay& GameplayScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiGameplay").Stretch();
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<ui::CanvasGroup>();
  auto& hud = root.gameObject().AddComponent<UiGameplay>();

  // A card under the level number keeps it readable over any backdrop, the night sky too.
  UiKit::Card(root, "LevelCard", {0, kTopRow}, {360, 104}, Palette::Cream(), 52).SetRaycastTarget(false);
  hud.levelText = &UiKit::InkLabel(UiKit::Place(root, "LevelBox", {0, kTopRow}, {420, 110}), "LevelText", "LEVEL 1", 64);
  // The pumpkin spans x from 165 to 245, so it sits on the card's right end at 180 and stops where
  // the hint button begins, at 305 - 60 = 245.
  ThemeKit::NightPicture(root, "NightPumpkin", "pumpkin", {205, kTopRow + 38}, {80, 76});
  ThemeKit::NightPicture(root, "NightBat", "bat", {-170, kTopRow - 300}, {120, 60});
  UiKit::OnClick(UiKit::IconButton(root, "PauseButton", "icon_pause", {-450, kTopRow}, 120, Palette::Blue(),
                                   Palette::DeepBlue()),
                 hud, &UiGameplay::PauseOnClicked);
  UiKit::OnClick(UiKit::IconButton(root, "ReplayButton", "icon_replay", {-305, kTopRow}, 120, Palette::Orange(),
                                   Palette::DarkOrange()),
                 hud, &UiGameplay::ReplayOnClicked);
  // Hint and skip are kept in fields besides being bound, so the controller can reach these
  // buttons later. Pause and replay are bound and not kept.
  hud.hintBtn = &UiKit::IconButton(root, "HintButton", "icon_hint", {305, kTopRow}, 120, Palette::Yellow(),
                                   Palette::DarkOrange());
  UiKit::OnClick(*hud.hintBtn, hud, &UiGameplay::HintOnClicked);
  hud.skipBtn = &UiKit::IconButton(root, "SkipButton", "icon_skip", {450, kTopRow}, 120, Palette::Green(),
                                   Palette::DarkGreen());
  UiKit::OnClick(*hud.skipBtn, hud, &UiGameplay::SkipOnClicked);
  hud.energyUi = &BuildInkBar(root);
  hud.clockEndGame = &BuildClock(root);
  return hud;
}

}  // namespace ink
