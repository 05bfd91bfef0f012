/*
 * Builds the home screen around one UiMenu component, which receives the clicks and holds
 * references to the groups of the layout. The root is created inactive, and pieces are added from
 * back to front, so the hero stands over its shadow and night halo. Separate helpers make the
 * HALLOWEEN button and the test panel, writing into the same menu. Slider is public because the
 * level list uses the same kind of bar.
 */
#include "game/scenes/HomeScreen.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/AnimationHome.h"
#include "game/ui/ChangeAnimSpinRuntime.h"
#include "game/ui/HalloweenButtonSelectLevel.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiMenu.h"
#include "game/ui/UiSliderMenu.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

constexpr Vector2 kSliderSize{620.0f, 70.0f};

// The HALLOWEEN button with its lock and its "new" badge.
RectTransform& HalloweenButton(RectTransform& root, UiMenu& menu) {
  // Returns the button's rectangle for the menu, while the lock and badge go to
  // HalloweenButtonSelectLevel on the same object, which has references to both.
  ui::Button& button = UiKit::Button(root, "HalloweenButton", "HALLOWEEN", {140, -650}, {400, 150}, Palette::Orange(),
                                     Palette::DarkOrange(), 56);
  UiKit::OnClick(button, menu, &UiMenu::LevelHalloweenOnClicked);
  RectTransform& rect = UiKit::RectOf(button);
  // The mode's own button stays pumpkin orange at night too.
  for (ui::Image* image : rect.gameObject().GetComponentsInChildren<ui::Image>(true)) {
    // Registering an image's present colour as its theme colour makes the night version equal to
    // the day one. Images with a sprite are passed over. The loop must run before the badge is
    // added: the badge has no sprite either and would be pinned as well.
    if (image->sprite().empty()) ThemeKit::Colour(*image, image->color());
  }
  auto& dress = rect.gameObject().AddComponent<HalloweenButtonSelectLevel>();
  dress.lockGameObject = &UiKit::Picture(rect, "Lock", "icon_lock", {-170, 40}, {90, 90}).gameObject();
  RectTransform& badge = UiKit::Place(rect, "NewBadge", {170, 70}, {110, 64});
  badge.gameObject().AddComponent<ui::Image>().SetCornerRadius(32).SetOutline(render::INK, 4).SetColor(Palette::Red())
      .SetRaycastTarget(false);
  UiKit::Label(badge, "Text", "NEW", 36, {0, 2});
  dress.notiHalloween = &badge.gameObject();
  return rect;
}

// The test panel: a level number for each mode, stepped with - and +, and GO to play it.
void TestPanel(RectTransform& root, UiMenu& menu) {
  // The whole panel hangs under one object, stored in the menu, so it can be shown or hidden in
  // one step.
  RectTransform& panel = UiKit::Place(root, "FeatureUnlockMode", {0, -860}, {1000, 120});
  menu.featureUnlockMode = &panel.gameObject();
  // One row of the panel as data: its caption, its centre, the menu field that receives the
  // number's text, and the menu method that GO calls. Another mode would need a new entry here and
  // no new layout code.
  struct Row {
    const char* caption;
    float x;
    Ref<ui::Text>* field;
    void (UiMenu::*go)();
  };
  const Row rows[] = {{"N", -250, &menu.input, &UiMenu::JoinNormalOnClicked},
                      {"H", 250, &menu.inputHalloween, &UiMenu::JoinHalloweenOnClicked}};
  for (const Row& row : rows) {
    UiKit::Card(panel, "Entry", {row.x - 40, 0}, {240, 100}, Palette::Cream(), 30);
    // The shown text is also the stored value; no separate number is kept. The steppers rewrite it
    // and the menu gets a reference to it, so both work from the same string.
    ui::Text& number = UiKit::InkLabel(UiKit::Place(panel, "Number", {row.x - 40, 0}, {200, 100}), "Text", "1", 48);
    *row.field = &number;
    // The click handlers outlive this function, so they capture this reference and the step by
    // value. The check inside makes a click harmless once the text is gone.
    Ref<ui::Text> entry(&number);
    for (int step : {-1, 1}) {
      // The step is also the side: -1 places the minus button 150 units left of the number, and +1
      // places the plus button 150 units right.
      ui::Button& stepper = UiKit::Button(panel, "Step", step < 0 ? "-" : "+", {row.x - 40 + 150.0f * step, 0}, {70, 90},
                                          Palette::Blue(), Palette::DeepBlue(), 48);
      stepper.onClick.Subscribe([entry, step] {
        if (!entry) return;
        // The value never goes below 1: "1" stepped down gives 0 and is written back as "1", while
        // "7" stepped up gives "8". Text that is not a number reads as 0, so either button turns
        // it into "1".
        int value = std::atoi(entry->text().c_str()) + step;
        entry->SetText(std::to_string(value < 1 ? 1 : value));
      });
    }
    UiKit::OnClick(UiKit::Button(panel, "Go", std::string(row.caption) + " GO", {row.x + 160, 0}, {130, 90},
                                 Palette::Green(), Palette::DarkGreen(), 36),
                   menu, row.go);
  }
}

}  // namespace

// The shift of 40 to the right balances the icon on the left. The bar ends at 40 + 310 = 350, and
// the icon, centred at 40 - 330 = -290 and 110 wide, reaches -345, so the pair looks centred.
UiSliderMenu& HomeScreen::Slider(RectTransform& parent, const char* name, const char* icon, float y) {
  RectTransform& holder = UiKit::Place(parent, name, {40, y}, kSliderSize);
  auto& slider = holder.gameObject().AddComponent<UiSliderMenu>();
  holder.gameObject().AddComponent<ui::Image>().SetCornerRadius(kSliderSize.y * 0.5f).SetOutline(render::INK, UiKit::kOutline)
      .SetColor(Palette::Cream()).SetRaycastTarget(false);
  auto& fill = RectTransform::Create(holder, "Fill").Stretch(10, 10, 10, 10).gameObject().AddComponent<ui::Image>();
  // The 20 is the inset of 10 above and below: 70 - 20 = 50 units of height, hence a radius of 25.
  // It has to change with the inset.
  fill.SetCornerRadius((kSliderSize.y - 20) * 0.5f).SetColor(Palette::Yellow()).SetRaycastTarget(false);
  fill.SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left).SetFillAmount(0.0f);
  slider.filledSlider = &fill;
  // The bar begins empty with "0/0" until its component is given real progress.
  slider.textDisplay = &UiKit::InkLabel(holder, "Text", "0/0", 44, {0, 2});
  UiKit::Picture(holder, "Icon", icon, {-kSliderSize.x * 0.5f - 20, 0}, {110, 110});
  return slider;
}

// The menu component is added before any button, since the bindings below need it as their target.
// Many groups also leave their rectangle in the menu, so it can move them as units.
UiMenu& HomeScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiMenu").Stretch();
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<ui::CanvasGroup>();
  auto& menu = root.gameObject().AddComponent<UiMenu>();
  root.gameObject().AddComponent<ui::Image>().SetColor(Palette::Paper());

  RectTransform& logo = UiKit::Place(root, "Logo", {0, 560}, {1000, 300});
  ThemeKit::TextColour(UiKit::InkLabel(UiKit::Place(logo, "Title", {0, 40}, {1000, 200}), "Text", "Inkguard", 160),
                       ThemeKit::Night::Pumpkin());
  UiKit::InkLabel(UiKit::Place(logo, "Subtitle", {0, -90}, {1000, 100}), "Text", "draw one line, save them all", 56)
      .SetColor(Palette::Grey());
  menu.logoGamePanelRect = &logo;
  // A moon over the logo, so the night's bats read against it.
  ThemeKit::NightPicture(root, "NightMoon", "moon", {0, 785}, {150, 150});
  ThemeKit::Decorate(root, 760, -400);

  ui::Button& settings = UiKit::Button(root, "SettingsButton", "", {-420, 850}, {150, 150}, Palette::Blue(),
                                       Palette::DeepBlue());
  UiKit::Picture(UiKit::RectOf(settings), "Icon", "icon_settings", {0, 4}, {100, 100});
  UiKit::OnClick(settings, menu, &UiMenu::SettingsOnClicked);
  menu.settingBtnRect = &UiKit::RectOf(settings);
  // The counter arrives wrapped in a small result object; the menu keeps both the counter itself
  // and its rectangle.
  UiKit::CoinCounter coins = UiKit::Coins(root, {330, 850});
  menu.coinPanel = &coins.counter;
  menu.coinPanelRect = &UiKit::RectOf(coins.counter);

  // The bars are 110 units apart, exactly the icon's height, so the star and the check mark meet
  // without overlapping.
  UiSliderMenu& stars = Slider(root, "StarsBar", "star", 300);
  UiSliderMenu& levels = Slider(root, "LevelBar", "icon_check", 190);
  menu.starSlider = &stars;
  menu.levelSlider = &levels;
  menu.starSliderRect = &UiKit::RectOf(stars);
  menu.levelSliderRect = &UiKit::RectOf(levels);

  UiKit::Place(root, "Shadow", {0, -222}, {300, 44}).gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse)
      .SetColor(render::INK.WithAlpha(0.15f)).SetRaycastTarget(false);
  // A soft light behind the hero at night, so its ink reads on the dark sky.
  ThemeKit::NightPicture(root, "NightHalo", "wumble_halo", {0, -50}, {420, 420});
  // The height given is that of the feet, which puts the hero at -210 just above the centre of the
  // shadow at -222.
  RectTransform& hero = UiKit::Figure(root, "Hero", "character", "idle", {0, -210}, 280);
  // The player's skin, a wave as home opens, then the idle breathing, again every half minute.
  auto& dress = hero.gameObject().AddComponent<ChangeAnimSpinRuntime>();
  // The skin component and the greeting component drive the same skeleton, so both must find it on
  // the hero object. They also share "idle" as the resting animation; a different name in one
  // would make them disagree about what plays after the wave.
  dress.mainPreviewAnim = hero.GetComponent<SkeletonAnimation>();
  dress.mainAnim = "idle";
  auto& greeting = hero.gameObject().AddComponent<AnimationHome>();
  greeting.uiSpine = hero.GetComponent<SkeletonAnimation>();
  greeting.anim1 = "wave";
  greeting.anim2 = "idle";

  ui::Button& play = UiKit::Button(root, "PlayButton", "PLAY", {0, -440}, {560, 190}, Palette::Green(),
                                   Palette::DarkGreen(), 96);
  UiKit::OnClick(play, menu, &UiMenu::PlayGameOnClicked);
  menu.playBtnRect = &UiKit::RectOf(play);
  ui::Button& chapters = UiKit::Button(root, "LevelSelectButton", "LEVELS", {-290, -650}, {360, 150}, Palette::Blue(),
                                       Palette::DeepBlue(), 60);
  UiKit::OnClick(chapters, menu, &UiMenu::LevelSelectOnClicked);
  menu.chapterBtnRect = &UiKit::RectOf(chapters);
  // Stored as a rectangle like its neighbours, so the menu can treat the row alike.
  menu.halloweenBtnRect = &HalloweenButton(root, menu);
  ui::Button& shop = UiKit::IconButton(root, "ShopButton", "icon_shop", {440, -650}, 150, Palette::Purple(),
                                       Palette::DarkPurple());
  UiKit::OnClick(shop, menu, &UiMenu::ShopOnClicked);
  menu.shopBtnRect = &UiKit::RectOf(shop);
  // Needs the finished menu object, because it fills the menu's number fields and binds to its
  // join methods.
  TestPanel(root, menu);
  return menu;
}

}  // namespace ink
