/*
 * Builds the win screen and fills the pointers through which UiWin and UiWinClaim reach its parts.
 * Both components are created first, because the Build helpers write into win and win.claim. Most
 * blocks get a CanvasGroup of their own, so each can be faded separately. The podium, stars, wheel
 * and buttons hang from a content element shifted 200 pixels down, while the coin counter and home
 * button are placed on the root.
 */
#include "game/scenes/WinScreen.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "game/scenes/SpinWheelLayout.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiSpinWheel.h"
#include "game/ui/UiWin.h"
#include "game/ui/UiWinClaim.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::Anchor;
using ui::RectTransform;

namespace {

// Canvas pixels from the top of the screen to the top of the content area.
constexpr float kContentTop = 200.0f;

// Every element of the screen is placed from the top of the screen, as the buttons' rows are.
RectTransform& Top(RectTransform& rect) { return rect.SetAnchor(Anchor::Top); }

// Picture stores the offset and Top then changes the anchor, so `at` is measured from the parent's
// top edge and y is negative going down.
RectTransform& Sprite(RectTransform& parent, const char* name, const char* sprite, Vector2 at, Vector2 size) {
  return Top(UiKit::Picture(parent, name, sprite, at, size).rectTransform());
}

ui::ParticleEffect& StarBurst(RectTransform& star) {
  auto& effect = RectTransform::Create(star, "Burst").gameObject().AddComponent<ui::ParticleEffect>();
  ParticleSystem& sparks = effect.particles();
  // Nothing plays when the star appears; the burst waits until it is started through
  // win.starParticles.
  sparks.playOnAwake = false;
  sparks.bursts = {{0.0f, 18}};
  sparks.startLifetime = {0.5f, 0.9f};
  sparks.startSpeed = {2.5f, 5.0f};
  sparks.startSize = {0.12f, 0.3f};
  sparks.endSizeScale = 0.2f;
  sparks.gravity = {0.0f, -6.0f};
  sparks.startColor = Palette::Yellow();
  // The sparks fade to clear white while they shrink, so they do not vanish abruptly.
  sparks.endColor = Color::white().WithAlpha(0.0f);
  sparks.sprite.name = "star";
  effect.SetRaycastTarget(false);
  return effect;
}

void BuildStars(UiWin& win, RectTransform& root) {
  // The row's centre is 290 below the top of the content, which is 490 below the top of the
  // screen.
  RectTransform& row = Top(UiKit::Place(root, "Stars", {0, -290}, {640, 220}));
  win.starCVG = &row.gameObject().AddComponent<ui::CanvasGroup>();
  // The middle star is larger and higher. It spans -98 to 98 and the side stars end 115 from the
  // centre, which leaves a gap of 17 on each side.
  const Vector2 at[] = {{-190, -10}, {0, 22}, {190, -10}};
  const float size[] = {150, 196, 150};
  // One index ties together the place, size, image and burst of a star, so starsImage[i] and
  // starParticles[i] belong to the same slot. The sprite is read from win.starBlack now, so that
  // has to be set before Build gets here.
  for (size_t i = 0; i < 3; ++i) {
    RectTransform& slot = UiKit::Place(row, "Star", at[i], {size[i], size[i]});
    auto& image = slot.gameObject().AddComponent<ui::Image>();
    image.SetSprite(win.starBlack).SetPreserveAspect(true).SetRaycastTarget(false);
    win.starsImage[i] = &image;
    win.starParticles[i] = &StarBurst(slot);
  }
  // The laurels are children of the content, not of the row, so the row's CanvasGroup does not
  // affect them.
  win.nguyetQueTrai = &Sprite(root, "LaurelLeft", "laurel_left", {-345, -300}, {150, 230});
  win.nguyetQuePhai = &Sprite(root, "LaurelRight", "laurel_right", {345, -300}, {150, 230});
}

void BuildPodium(UiWin& win, RectTransform& root) {
  // Slow sun rays over a warm glow behind the winner.
  RectTransform& rays = Sprite(root, "Rays", "sun_rays", {0, -560}, {820, 820});
  // Sprite returns only the RectTransform, so the image that Picture added is fetched back from
  // it.
  rays.GetComponent<ui::Image>()->SetColor(Color::white().WithAlpha(0.14f));
  auto& turn = rays.gameObject().AddComponent<ui::Animator>();
  ui::AnimatorClip spin("Turn");
  spin.loops = -1;
  // A full turn in 24 seconds is 15 degrees a second. It ends at the angle it began with, and
  // linear easing keeps the speed even across the repeat.
  spin.Track(ui::AnimatorProperty::Rotation).Key(0, {0, 0, 0}, Ease::Linear).Key(24, {-360, 0, 0}, Ease::Linear);
  turn.AddClip(spin);
  turn.SetDefaultClip("Turn");
  turn.SetUseUnscaledTime(true);
  RectTransform& glow = Top(UiKit::Place(root, "Glow", {0, -560}, {540, 440}));
  glow.gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse).SetColor(Palette::Yellow().WithAlpha(0.3f))
      .SetRaycastTarget(false);
  // The podium's box is 130 high around -745, so its top edge is at -680. The figure is placed at
  // -684, just under that edge; move the two together.
  win.mainBucDungRectt = &Sprite(root, "Podium", "podium", {0, -745}, {420, 130});
  RectTransform& character = Top(UiKit::Figure(root, "Wumble", "character", "victory", {0, -684}, 170));
  win.wumbleAnims = &character;
  win.kenTrai = &Sprite(root, "TrumpetLeft", "trumpet_left", {-300, -560}, {250, 112});
  win.kenPhai = &Sprite(root, "TrumpetRight", "trumpet_right", {300, -560}, {250, 112});
  win.kenTrai->transform().SetLocalRotation(-22.0f);
  win.kenPhai->transform().SetLocalRotation(22.0f);
}

void BuildCounter(UiWin& win, RectTransform& root) {
  UiKit::CoinCounter coins = UiKit::Coins(root, {330, -110});
  // The counter sits on the pill, so this re-anchors the whole pill with its card, coin and
  // number.
  RectTransform& pill = Top(*coins.counter.GetComponent<RectTransform>());
  win.coinPanelCVG = &pill.gameObject().AddComponent<ui::CanvasGroup>();
  win.claim->coinPanel = &coins.counter;
  // The other end of the pair is fromRectt, which BuildWheel sets to the coin beside the claim
  // amount.
  win.claim->toRectt = &coins.coin;
}

void BuildWheel(UiWin& win, RectTransform& root) {
  // Only the panel is anchored to the top; what is inside it is placed around the panel's own
  // centre.
  RectTransform& panel = Top(UiKit::Place(root, "SpinWheel", {0, -1030}, {960, 330}));
  win.spinWheelCVG = &panel.gameObject().AddComponent<ui::CanvasGroup>();
  UiKit::Card(panel, "Card", {0, 0}, {960, 330}, Palette::Cream(), 60);
  auto& wheel = panel.gameObject().AddComponent<UiSpinWheel>();
  SpinWheelLayout::Build(wheel, {-225, -120}, 190);
  win.uiSpinWheel = &wheel;

  UiWinClaim& offer = *win.claim;
  offer.fromRectt = &UiKit::Picture(panel, "ClaimCoin", "coin", {90, 75}, {104, 104}).rectTransform();
  // The amount's box starts at 265 - 120 = 145 and the coin ends at 142, so the left-aligned text
  // begins right beside the coin however long it gets.
  RectTransform& amount = UiKit::Place(panel, "Claim", {265, 78}, {240, 110});
  offer.coinClaimText = &UiKit::InkLabel(amount, "Text", "x0", 92);
  offer.coinClaimText->SetAlignment(ui::TextAnchor::MiddleLeft);

  // The leading spaces in the caption shift it right to make room for the ad icon, which covers
  // -183 to -97 of the button.
  ui::Button& claim = UiKit::Button(panel, "WinClaimButton", "  CLAIM", {205, -72}, {420, 140}, Palette::Green(),
                                    Palette::DarkGreen(), 62);
  UiKit::Picture(*claim.GetComponent<RectTransform>(), "AdIcon", "icon_ad", {-140, 4}, {86, 86});
  // This group is nested in the panel's, so the claim button can be faded apart from the rest of
  // the wheel card.
  win.claimSpinCVG = &claim.gameObject().AddComponent<ui::CanvasGroup>();
  UiKit::OnClick(claim, win, &UiWin::ClaimCoinOnClicked);
}

// Both rows take their height from UiWin's constants, so the component and this layout share one
// value for each button.
void BuildButtons(UiWin& win, RectTransform& root) {
  ui::Button& next = UiKit::Button(root, "WinNextButton", "NEXT", {0, UiWin::kNextY}, {470, 150}, Palette::Orange(),
                                   Palette::DarkOrange(), 70);
  Top(*next.GetComponent<RectTransform>());
  win.nextBtnCVG = &next.gameObject().AddComponent<ui::CanvasGroup>();
  UiKit::OnClick(next, win, &UiWin::NextOnClicked);
  ui::Button& replay = UiKit::Button(root, "WinReplayButton", "REPLAY", {0, UiWin::kReplayY}, {470, 150},
                                     Palette::Blue(), Palette::DeepBlue(), 70);
  Top(*replay.GetComponent<RectTransform>());
  win.replayBtnCVG = &replay.gameObject().AddComponent<ui::CanvasGroup>();
  UiKit::OnClick(replay, win, &UiWin::ReplayOnClicked);
}

// Shares the coin counter's height, -110 from the top of the screen. UiWin gets no pointer to this
// button, only its clicks.
void BuildHome(UiWin& win, RectTransform& root) {
  ui::Button& home = UiKit::IconButton(root, "WinHomeButton", "icon_home", {-430, -110}, 130, Palette::Purple(),
                                       Palette::DarkPurple());
  Top(*home.GetComponent<RectTransform>());
  UiKit::OnClick(home, win, &UiWin::HomeOnClicked);
}

}  // namespace

UiWin& WinScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiWin").Stretch();
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<ui::CanvasGroup>();
  auto& win = root.gameObject().AddComponent<UiWin>();
  // Has to come before BuildWheel and BuildCounter, which both write through win.claim.
  win.claim = &root.gameObject().AddComponent<UiWinClaim>();
  UiKit::Backdrop(root, 0.8f);
  // These two heights are measured from the middle of the canvas, unlike the offsets from the top
  // used for the other parts.
  ThemeKit::Decorate(root, 60, -680);
  // Below the counter's row, the screen's parts and its buttons' rows are measured from here.
  RectTransform& content = RectTransform::Create(root, "Content").Stretch().SetAnchoredPosition({0, -kContentTop});

  RectTransform& ribbon = Top(UiKit::Place(content, "Ribbon", {0, -90}, {640, 132}));
  UiKit::Card(ribbon, "Card", {0, 0}, {640, 132}, Palette::Orange(), 66);
  win.levelText = &UiKit::Label(ribbon, "LevelText", "LEVEL 1", 78, {0, 4});

  BuildPodium(win, content);
  BuildStars(win, content);
  BuildWheel(win, content);
  BuildButtons(win, content);
  // These two take the root, so the content's shift of 200 does not push them down.
  BuildCounter(win, root);
  BuildHome(win, root);
  return win;
}

}  // namespace ink
