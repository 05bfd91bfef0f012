/*
 * Builds the start screen's element tree under the canvas and returns its UiStart with the coin,
 * star and level pointers filled in. The root is made inactive before its components are added,
 * and Build leaves it that way. Each themed element gets its day look first, because ThemeKit
 * records what it finds as the normal look.
 */
#include "game/scenes/StartScreen.h"

#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiSliderMenu.h"
#include "game/ui/UiStart.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

constexpr Vector2 kBarSize{620.0f, 70.0f};

UiSliderMenu& StarBar(RectTransform& root) {
  RectTransform& holder = UiKit::Place(root, "StarsBar", {40, -420}, kBarSize);
  auto& slider = holder.gameObject().AddComponent<UiSliderMenu>();
  holder.gameObject().AddComponent<ui::Image>().SetCornerRadius(kBarSize.y * 0.5f).SetOutline(render::INK, UiKit::kOutline)
      .SetColor(Palette::Cream()).SetRaycastTarget(false);
  auto& fill = RectTransform::Create(holder, "Fill").Stretch(10, 10, 10, 10).gameObject().AddComponent<ui::Image>();
  // The fill is inset by 10 on each side, so it is 70 - 20 = 50 high and its radius of 25 follows
  // the bar's radius of 35 at an even distance.
  fill.SetCornerRadius((kBarSize.y - 20) * 0.5f).SetColor(Palette::Yellow()).SetRaycastTarget(false);
  fill.SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left).SetFillAmount(0.0f);
  slider.filledSlider = &fill;
  slider.textDisplay = &UiKit::InkLabel(holder, "Text", "0/0", 44, {0, 2});
  // The star's centre is at -330, 20 pixels past the bar's left end at -310, so it overlaps the
  // end.
  UiKit::Picture(holder, "Star", "star", {-kBarSize.x * 0.5f - 20, 0}, {110, 110});
  return slider;
}

}  // namespace

UiStart& StartScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiStart").Stretch();
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<ui::CanvasGroup>();
  auto& start = root.gameObject().AddComponent<UiStart>();
  root.gameObject().AddComponent<ui::Image>().SetColor(Palette::Paper());

  RectTransform& title = UiKit::Place(root, "Title", {0, 560}, {1000, 200});
  ThemeKit::TextColour(UiKit::InkLabel(title, "Text", "Inkguard", 160), ThemeKit::Night::Pumpkin());
  // Position reads {0, 560} from the title as its normal place, so this has to come after Place;
  // the night title sits 40 higher.
  ThemeKit::Position(title, {0, 600});
  UiKit::InkLabel(UiKit::Place(root, "Subtitle", {0, 430}, {1000, 100}), "Text", "draw one line, save them all", 56)
      .SetColor(Palette::Grey());
  UiKit::Place(root, "Shadow", {0, -262}, {300, 44}).gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse)
      .SetColor(render::INK.WithAlpha(0.15f)).SetRaycastTarget(false);
  // Skin looks for the SkeletonAnimation that Figure adds, so it takes the finished figure.
  ThemeKit::Skin(UiKit::Figure(root, "Hero", "character", "idle", {0, -250}, 300), "halloween_boo");
  // A moon behind the left bat, so its dark wings read against the night.
  ThemeKit::NightPicture(root, "NightMoon", "moon", {-330, 790}, {240, 240});
  ThemeKit::Decorate(root, 760, -400);

  start.coinPanel = &UiKit::Coins(root, {330, 850}).counter;
  start.starSlider = &StarBar(root);
  ui::Button& play = UiKit::Button(root, "PlayButton", "PLAY", {0, -620}, {560, 190}, Palette::Green(),
                                   Palette::DarkGreen(), 96);
  // A gentle beat on the play button, on real time.
  auto& beat = play.gameObject().AddComponent<ui::Animator>();
  ui::AnimatorClip pulse("Beat");
  pulse.loops = -1;
  // The last key repeats the first, so the next round starts without a jump. At its peak the 560
  // wide button measures about 594.
  pulse.Track(ui::AnimatorProperty::Scale)
      .Key(0, {1, 1, 1}, Ease::InOutSine)
      .Key(0.6f, {1.06f, 1.06f, 1}, Ease::InOutSine)
      .Key(1.2f, {1, 1, 1}, Ease::InOutSine);
  beat.AddClip(pulse);
  beat.SetDefaultClip("Beat");
  beat.SetUseUnscaledTime(true);
  UiKit::OnClick(play, start, &UiStart::PlayOnClicked);
  start.levelText = &UiKit::InkLabel(UiKit::Place(root, "Level", {0, -780}, {600, 90}), "Text", "LEVEL 1", 58);
  return start;
}

}  // namespace ink
