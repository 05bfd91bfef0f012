/*
 * Builds three popups in code: the three-star offer, the lose screen and the pause screen. Each
 * builder makes an inactive root with its UI component through Root, lays out the children with
 * UiKit, ties the buttons to the component's handlers and stores the parts it needs in its fields.
 * The component is returned for the caller to show. Positions are offsets from the parent's centre
 * with y upward, so the layouts here are plain sums of offsets and half sizes. Title and
 * SlidingRow are public because other screens share them.
 */
#include "game/scenes/PopupScreens.h"

#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/SettingsSwitches.h"
#include "game/scenes/UiKit.h"
#include "game/ui/SettingsComponent.h"
#include "game/ui/UiCollectThreeStars.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiPause.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// The root is deactivated before the component is added, so the builders below fill in the
// component's fields and children while the screen is still inactive. The name must suit T by
// hand; nothing ties the two together.
template <class T>
T& Root(RectTransform& canvas, const char* name) {
  RectTransform& root = RectTransform::Create(canvas, name).Stretch();
  root.gameObject().SetActive(false);
  return root.gameObject().template AddComponent<T>();
}

// The size is one number because the icons are square. Callers put the icon left of centre on a
// button and begin the caption with spaces to clear it.
void Icon(RectTransform& parent, const char* sprite, Vector2 at, float size) {
  UiKit::Picture(parent, "Icon", sprite, at, {size, size});
}

// This adds a group rather than looking one up, so call it once per object and keep the result if
// it is needed again, as BuildLose does for the replay button.
ui::CanvasGroup& Group(Component& c) { return c.gameObject().AddComponent<ui::CanvasGroup>(); }

}  // namespace

// The card and text are children of one placed object, so moving that object moves the whole
// title. Callers that already have a holder or a row in position pass {0, 0}.
void PopupScreens::Title(RectTransform& parent, const char* text, Vector2 at, Color face) {
  RectTransform& ribbon = UiKit::Place(parent, "Title", at, {660, 140});
  UiKit::Card(ribbon, "Card", {0, 0}, {660, 140}, face, 70);
  UiKit::Label(ribbon, "Text", text, 84, {0, 4});
}

RectTransform& PopupScreens::SlidingRow(RectTransform& root, std::vector<Ref<RectTransform>>& rows, const char* name,
                                        float y, float height) {
  // The row rests at x 0 in a slot of its own and slides in from the right.
  RectTransform& slot = UiKit::Place(root, name, {0, y}, {1080, height});
  // Only this inner object goes into the list and moves; the slot keeps the row's height on the
  // screen. Children are placed relative to the returned content, so {0, 0} is the middle of the
  // row.
  RectTransform& content = UiKit::Place(slot, "Row", {0, 0}, {1080, height});
  // The list keeps the order of the calls, so a screen that builds its rows from top to bottom
  // also holds them in that order.
  rows.emplace_back(&content);
  return content;
}

UiCollectThreeStars& PopupScreens::BuildOffer(RectTransform& canvas) {
  auto& offer = Root<UiCollectThreeStars>(canvas, "UiCollectThreeStars");
  RectTransform& root = UiKit::RectOf(offer);
  offer.background = &UiKit::Backdrop(root, UiCollectThreeStars::kBackdropAlpha);
  RectTransform& card = UiKit::Card(root, "Card", {0, 60}, {900, 980}, Palette::Cream(), 64).rectTransform();
  // The card is centred at y 60 and is 980 high, so its top edge lies at 60 + 490 = 550. A title
  // centred at 560 therefore straddles that edge.
  Title(UiKit::Place(root, "MainLogo", {0, 560}, {660, 140}), "3 STARS?", {0, 0}, Palette::Purple());
  // The middle star is larger and stands 32 higher. The left one spans x -310 to -130 and the
  // middle one -115 to 115, which leaves gaps of 15. The index in these arrays is also the index
  // in starsImg, from left to right.
  const Vector2 at[] = {{-220, 230}, {0, 262}, {220, 230}};
  const float size[] = {180, 230, 180};
  for (size_t i = 0; i < 3; ++i) {
    auto& star = UiKit::Place(card, "Star", at[i], {size[i], size[i]}).gameObject().AddComponent<ui::Image>();
    star.SetSprite("star").SetPreserveAspect(true).SetRaycastTarget(false);
    offer.starsImg[i] = &star;
  }
  ui::Text& pitch = UiKit::InkLabel(card, "Text", "Watch a video to collect\nall three stars!", 54, {0, 20});
  pitch.rectTransform().Stretch(60, 380, 60, 460);

  // The leading spaces push the caption right to make room for the ad icon, which covers x -236 to
  // -144 on the 560 wide button.
  ui::Button& collect = UiKit::Button(card, "OfferCollectButton", "   COLLECT", {0, -180}, {560, 160}, Palette::Green(),
                                      Palette::DarkGreen(), 66);
  Icon(UiKit::RectOf(collect), "icon_ad", {-190, 4}, 92);
  UiKit::OnClick(collect, offer, &UiCollectThreeStars::Claim3StarsOnClicked);
  offer.collectBtn = &UiKit::RectOf(collect);
  ui::Button& replay = UiKit::Button(card, "OfferReplayButton", "REPLAY", {0, -370}, {560, 140}, Palette::Blue(),
                                     Palette::DeepBlue(), 62);
  UiKit::OnClick(replay, offer, &UiCollectThreeStars::ReplayOnClicked);
  offer.replayBtn = &UiKit::RectOf(replay);

  // This sits on the root, not on the card: the card ends at y -430 and the button's top is at
  // -510. The corner radius of 50 is half its height, which gives round ends.
  RectTransform& skip = UiKit::Place(root, "OfferSkipButton", {0, -560}, {380, 100});
  skip.gameObject().AddComponent<ui::Image>().SetCornerRadius(50).SetColor(render::INK.WithAlpha(0.45f));
  UiKit::Label(skip, "Text", "NO, THANKS", 48, {0, 2});
  UiKit::OnClick(skip.gameObject().AddComponent<ui::Button>().SetTransition(ui::ButtonTransition::Scale), offer,
          &UiCollectThreeStars::SkipOnClicked);
  offer.skipBtn = &skip;
  return offer;
}

UiLose& PopupScreens::BuildLose(RectTransform& canvas) {
  auto& lose = Root<UiLose>(canvas, "UiLose");
  RectTransform& root = UiKit::RectOf(lose);
  // This group covers the whole screen and is separate from those given to the parts at the end of
  // the method.
  Group(lose);
  UiKit::Backdrop(root, 0.62f);

  // The title and the story each get a holder, so that a single canvas group per part takes in
  // everything inside it.
  RectTransform& title = UiKit::Place(root, "TitlePart", {0, 560}, {660, 140});
  Title(title, "OH NO!", {0, 0}, Palette::Red());
  RectTransform& story = UiKit::Place(root, "StoryPart", {0, 170}, {860, 560});
  UiKit::Card(story, "Card", {0, 0}, {860, 560}, Palette::Cream(), 64);
  UiKit::Figure(story, "Figure", "character", "fear", {-40, -190}, 260);
  UiKit::Figure(story, "Figure", "bee", "fly", {170, 60}, 170, true);  // unflipped, a bee faces left
  UiKit::InkLabel(story, "Text", "The bees got through!", 58, {0, 210});

  ui::Button& skip = UiKit::Button(root, "LoseSkipButton", "   SKIP LEVEL", {0, -250}, {600, 160}, Palette::Green(),
                                   Palette::DarkGreen(), 62);
  Icon(UiKit::RectOf(skip), "icon_ad", {-215, 4}, 92);
  UiKit::OnClick(skip, lose, &UiLose::SkipOnClicked);
  // Replay and home share a row: home covers x -345 to -195 and replay -180 to 300, a gap of 15.
  ui::Button& replay = UiKit::Button(root, "LoseReplayButton", "REPLAY", {60, -460}, {480, 160}, Palette::Orange(),
                                     Palette::DarkOrange(), 70);
  UiKit::OnClick(replay, lose, &UiLose::ReplayOnClicked);
  ui::Button& home = UiKit::IconButton(root, "LoseHomeButton", "icon_home", {-270, -460}, 150, Palette::Blue(),
                                       Palette::DeepBlue());
  UiKit::OnClick(home, lose, &UiLose::HomeOnClicked);

  // The group is made once and referred to twice, from replayBtn and from the last entry of
  // canvasGroups, so both act on the same object.
  lose.replayBtn = &Group(replay);
  // The order of this list is the order of canvasGroups: title, story, skip, home, then replay.
  // The casts give the mixed RectTransform and Button pointers one common type, which the braced
  // list needs. The backdrop is left out.
  for (Component* part : {static_cast<Component*>(&title), static_cast<Component*>(&story),
                          static_cast<Component*>(&skip), static_cast<Component*>(&home)}) {
    lose.canvasGroups.emplace_back(&Group(*part));
  }
  lose.canvasGroups.emplace_back(lose.replayBtn);  // shown last, after its delay
  return lose;
}

UiPause& PopupScreens::BuildPause(RectTransform& canvas) {
  auto& pause = Root<UiPause>(canvas, "UiPause");
  RectTransform& root = UiKit::RectOf(pause);
  Group(pause);
  UiKit::Backdrop(root, 0.62f);
  // Every part but the backdrop goes through this helper, which registers it in pause.children.
  // The rows must not overlap: the title covers y 440 to 600, the switches 80 to 380, and the
  // three buttons follow at steps of 210.
  auto row = [&](const char* name, float y, float height) -> RectTransform& {
    return SlidingRow(root, pause.children, name, y, height);
  };
  Title(row("TitleRow", 520, 160), "PAUSED", {0, 0}, Palette::Blue());

  // The switches' component lives on the row itself, and the pause screen only keeps a reference
  // to it.
  pause.settingsComponent = &SettingsSwitches::Build(row("SettingsRow", 230, 300));

  ui::Button& resume = UiKit::Button(row("ResumeRow", -80, 180), "PauseResumeButton", "RESUME", {0, 0}, {560, 160},
                                     Palette::Green(), Palette::DarkGreen(), 72);
  UiKit::OnClick(resume, pause, &UiPause::BackOnClicked);
  ui::Button& home = UiKit::Button(row("HomeRow", -290, 180), "PauseHomeButton", "HOME", {0, 0}, {560, 160},
                                   Palette::Orange(), Palette::DarkOrange(), 72);
  UiKit::OnClick(home, pause, &UiPause::HomeOnClicked);
  ui::Button& shop = UiKit::Button(row("ShopRow", -500, 180), "PauseShopButton", "   SHOP", {0, 0}, {560, 160},
                                   Palette::Purple(), Palette::DarkPurple(), 72);
  Icon(UiKit::RectOf(shop), "icon_shop", {-170, 4}, 100);
  UiKit::OnClick(shop, pause, &UiPause::ShopOnClicked);
  return pause;
}

}  // namespace ink
