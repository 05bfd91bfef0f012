/*
 * Lays out the skin shop, the card used for a skin in its list, and two popups that show a skin.
 * Build prepares an empty scrolling list and gives UiShop a prefab that runs BuildCard, so cards
 * come into being when the prefab is instantiated. A card holds the parts for all its states at
 * once and hands them to SkinShopButton through its fields. The two popups share SkinPopupFrame
 * and add their own texts and buttons. Texts that depend on the skin start empty.
 */
#include "game/scenes/ShopScreen.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/scenes/PopupScreens.h"
#include "game/scenes/UiKit.h"
#include "game/ui/MessageUseSkinUi.h"
#include "game/ui/SkinShopButton.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiShop.h"
#include "game/ui/UnlockConditionSkin.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// The shop's grid cell is derived from this size, so the two change together; the positions inside
// BuildCard are fixed numbers and do not follow.
constexpr Vector2 kCardSize{300, 420};
constexpr float kCardFigureUnit = 175.0f;  // canvas pixels per skeleton unit
constexpr float kPopupFigureUnit = 330.0f;
const char* const kSkinRevealClip = "skin_reveal";

// A rounded pill at the foot of a card, holding its state or condition.
RectTransform& Pill(RectTransform& card, const char* name, Color face, Vector2 size = {250, 84}) {
  // All of a card's pills are placed on this same spot. A pill 84 high covers y -202 to -118, just
  // inside the card's lower edge at -210.
  RectTransform& pill = UiKit::Place(card, name, {0, -160}, size);
  // Half the height as corner radius gives round ends at any size: 42 for the usual pill and 48
  // for the taller level notice.
  pill.gameObject().AddComponent<ui::Image>().SetCornerRadius(size.y * 0.5f).SetOutline(render::INK, 5).SetColor(face);
  return pill;
}

// A figure of the character, drawn in its skin, that lets presses through to the card.
SkeletonAnimation& Figure(RectTransform& parent, const char* name, Vector2 feet, float unit, const char* animation) {
  // The result is dereferenced below without a check, so this relies on UiKit::Figure putting the
  // SkeletonAnimation on the very object it returns.
  RectTransform& rect = UiKit::Figure(parent, name, "character", animation, feet, unit);
  return *rect.gameObject().GetComponent<SkeletonAnimation>();
}

// Runs once for each instance of the shop's prefab. It sets up what is common to all skins; the
// name, price, ad count and level texts stay empty here and are reached through the card's fields.
GameObject& BuildCard(RectTransform& parent) {
  RectTransform& root = UiKit::Place(parent, "SkinCard", {0, 0}, kCardSize);
  auto& card = root.gameObject().AddComponent<SkinShopButton>();
  // The three state colours are set before the frame is made, because the frame takes
  // unlockedColor as its first face.
  card.lockedColor = UiKit::Hex("#e6dfcf");
  card.unlockedColor = Palette::Cream();
  card.usedColor = UiKit::Hex("#c3f0c8");
  ui::Image& face = UiKit::Card(root, "Frame", {0, 0}, kCardSize, card.unlockedColor, 44);
  card.mainFramImg = &face;
  auto& tap = root.gameObject().AddComponent<ui::Button>();
  // The button sits on the root but the visible frame is a child, so the frame has to be named as
  // its graphic.
  tap.SetTargetGraphic(&face);
  tap.SetTransition(ui::ButtonTransition::Scale);
  UiKit::OnClick(tap, card, &SkinShopButton::UnlockSkinOnClicked);

  // The figure stands on the card's middle; the locked one is still and shaded, under a lock.
  card.mainPreviewAnim = &Figure(root, "Preview", {0, -40}, kCardFigureUnit, card.mainAnim.c_str());
  // This figure has the same feet position and scale as the preview, so the two cover each other
  // exactly.
  SkeletonAnimation& icon = Figure(root, "Icon", {0, -40}, kCardFigureUnit, "");
  icon.GetComponent<SkeletonGraphic>()->SetColor(UiKit::Hex("#857f92"));
  // The lock is a child of the shaded figure, so it appears and disappears together with it.
  UiKit::Picture(UiKit::RectOf(icon), "Lock", "icon_lock", {95, 195}, {70, 70});
  card.previewIconSkinImg = &icon;
  card.nameSkinText = &UiKit::InkLabel(UiKit::Place(root, "Name", {0, -82}, {280, 56}), "Text", "", 42);

  // Of the five pills this one alone has a button, with its own handler apart from the card's
  // UnlockSkinOnClicked.
  RectTransform& wear = Pill(root, "WearButton", Palette::Green());
  UiKit::Label(wear, "Text", "WEAR", 46, {0, 2});
  UiKit::OnClick(wear.gameObject().AddComponent<ui::Button>().SetTransition(ui::ButtonTransition::Scale), card,
                 &SkinShopButton::UseThisSkinClicked);
  card.useBtnSkinGO = &wear;
  RectTransform& worn = Pill(root, "Worn", Palette::DarkGreen());
  UiKit::Picture(worn, "Check", "icon_check", {-80, 2}, {56, 56});
  UiKit::Label(worn, "Text", "WORN", 44, {28, 2});
  card.usedSkinGO = &worn;

  RectTransform& cost = Pill(root, "Cost", Palette::Yellow());
  UiKit::Picture(cost, "Coin", "coin", {-82, 2}, {62, 62});
  card.costText = &UiKit::InkLabel(UiKit::Place(cost, "Price", {26, 2}, {170, 70}), "Text", "", 46);
  card.costSkinGO = &cost;
  RectTransform& ads = Pill(root, "WatchAds", Palette::Purple());
  UiKit::Picture(ads, "Ad", "icon_ad", {-78, 2}, {70, 70});
  card.watchAdsCostText = &UiKit::Label(UiKit::Place(ads, "Count", {26, 2}, {170, 70}), "Text", "", 46);
  card.watchAdsGO = &ads;
  // This pill is larger than the others because its notice may wrap; at 270 wide it still fits the
  // 300 wide card.
  RectTransform& level = Pill(root, "UnlockLevel", Palette::Grey(), {270, 96});
  ui::Text& notice = UiKit::Label(UiKit::Place(level, "Notice", {0, 2}, {240, 90}), "Text", "", 30);
  notice.SetWrap(true);
  card.unlockLevelText = &notice;
  card.unlockSkinLevelGO = &level;
  return root.gameObject();
}

// The popups' common frame: the dimmed backdrop, the card, a ribbon over it and the sun behind
// a big figure of the skin.
template <class T>
RectTransform& SkinPopupFrame(RectTransform& canvas, const char* name, T*& popup, const char* title, Color ribbon,
                              Ref<SkeletonAnimation> T::*figure) {
  // The popup pointer is an output: it is set here from the new component, and callers may use it
  // only after this function returns. Its type also decides T, so callers need not spell it out.
  RectTransform& root = RectTransform::Create(canvas, name).Stretch();
  root.gameObject().SetActive(false);
  popup = &root.gameObject().template AddComponent<T>();
  popup->background = &UiKit::Backdrop(root, UiMessage::kBackdropAlpha);
  popup->soundOpen = ClipLibrary::Shared().Get(kSkinRevealClip);
  RectTransform& card = UiKit::Card(root, "Card", {0, 0}, {880, 1080}, Palette::Cream(), 64).rectTransform();
  // The card is 1080 high and centred, so y 540 puts the ribbon's middle on its top edge.
  PopupScreens::Title(root, title, {0, 540}, ribbon);
  // The sun is added before the figure so that it lies behind it.
  UiKit::Picture(card, "Sun", "sun_rays", {0, 150}, {760, 760});
  // The popups keep their skeleton in fields of different names, so the caller passes a pointer to
  // the member to fill. The starting animation is read from the component's own showAnim.
  popup->*figure = &Figure(card, "Figure", {0, -140}, kPopupFigureUnit, popup->showAnim.c_str());
  return card;
}

}  // namespace

UiShop& ShopScreen::Build(RectTransform& canvas) {
  RectTransform& root = RectTransform::Create(canvas, "UiShop").Stretch();
  root.gameObject().SetActive(false);
  auto& shop = root.gameObject().AddComponent<UiShop>();
  root.gameObject().AddComponent<ui::CanvasGroup>();
  // The shop has a full background of its own in place of the dimmed backdrop the popups use.
  root.gameObject().AddComponent<ui::Image>().SetColor(Palette::Paper());
  UiKit::Place(root, "Header", {0, 860}, {1080, 260}).gameObject().AddComponent<ui::Image>().SetColor(Palette::Blue());
  PopupScreens::Title(root, "SKINS", {0, 790}, Palette::Purple());

  ui::Button& back = UiKit::IconButton(root, "ShopBackButton", "icon_cross", {-445, 800}, 120, Palette::Red(),
                                       Palette::DarkRed());
  UiKit::OnClick(back, shop, &UiShop::BackOnClicked);
  // The counter and its coin picture come back together: the panel goes to coinPanel, and the
  // coin's rectangle becomes toRectt, the counterpart of fromRectt on the ad button below.
  UiKit::CoinCounter coins = UiKit::Coins(root, {0, 650});
  shop.coinPanel = &coins.counter;
  shop.toRectt = &coins.coin;

  // The list covers y -690 to 550, between the coin counter at 650 and the ad button, whose top is
  // at -745. The mask cuts off cards that scroll beyond it.
  RectTransform& view = UiKit::Place(root, "ScrollView", {0, -70}, {1040, 1240});
  view.gameObject().AddComponent<ui::RectMask>();
  RectTransform& content = RectTransform::Create(view, "Content");
  // Anchor and pivot are both at the top centre, so the content hangs from the view's upper edge
  // and extends downward as its height grows. No height is set here.
  content.SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetAnchoredPosition({0, 0});
  auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
  scroll.SetContent(&content).SetAxes(false, true).SetMovementType(ui::MovementType::Elastic);
  shop.contentSkinShop = &content;
  shop.scrollRect = &scroll;
  // The margins make a cell of 340 x 450, so three columns take 1020 of the view's 1040 width.
  shop.cellSize = {kCardSize.x + 40, kCardSize.y + 30};
  // The parent handed to the prefab must exist and carry a RectTransform, since both are
  // dereferenced; shop.contentSkinShop meets this.
  shop.skinShopButtonPrefab = Prefab([](Scene&, Transform* parent) -> GameObject& {
    return BuildCard(*parent->gameObject().GetComponent<RectTransform>());
  });

  // The wide gap in the caption leaves room for two pictures, the ad icon at x -216 to -124 and
  // the coin at -100 to -20.
  ui::Button& ad = UiKit::Button(root, "ShopWatchAdsButton", "      +15", {0, -820}, {520, 150}, Palette::Green(),
                                 Palette::DarkGreen(), 66);
  UiKit::Picture(UiKit::RectOf(ad), "Ad", "icon_ad", {-170, 4}, {92, 92});
  UiKit::Picture(UiKit::RectOf(ad), "Coin", "coin", {-60, 4}, {80, 80});
  UiKit::OnClick(ad, shop, &UiShop::WatchAdsToGetCoinClicked);
  shop.watchAdsBtn = &ad;
  shop.fromRectt = &UiKit::RectOf(ad);
  return shop;
}

MessageUseSkinUi& ShopScreen::BuildUseSkin(RectTransform& canvas) {
  // Null until SkinPopupFrame sets it, so the frame has to be built before anything touches the
  // popup.
  MessageUseSkinUi* popup = nullptr;
  RectTransform& card =
      SkinPopupFrame(canvas, "MessageUseSkinUi", popup, "NEW SKIN!", Palette::Orange(), &MessageUseSkinUi::animSkeleton);
  popup->nameSkinTMP = &UiKit::InkLabel(UiKit::Place(card, "Name", {0, -220}, {760, 100}), "Text", "", 76);
  UiKit::OnClick(UiKit::Button(card, "UseSkinButton", "WEAR IT", {0, -390}, {520, 160}, Palette::Green(),
                               Palette::DarkGreen(), 72),
                 *popup, &MessageUseSkinUi::UseSkinOnClicked);
  // Placed on the root rather than the card: the card ends at y -540 and this button starts at
  // -600.
  RectTransform& close = UiKit::Place(UiKit::RectOf(*popup), "UseSkinCloseButton", {0, -650}, {380, 100});
  close.gameObject().AddComponent<ui::Image>().SetCornerRadius(50).SetColor(render::INK.WithAlpha(0.45f));
  UiKit::Label(close, "Text", "NO, THANKS", 48, {0, 2});
  // The handler is a member of the UiPanel base, so the popup is passed as that type to match it.
  UiKit::OnClick(close.gameObject().AddComponent<ui::Button>().SetTransition(ui::ButtonTransition::Scale),
                 static_cast<UiPanel&>(*popup), &UiPanel::Base_BackButtonOnClicked);
  return *popup;
}

UnlockConditionSkin& ShopScreen::BuildUnlockCondition(RectTransform& canvas) {
  UnlockConditionSkin* popup = nullptr;
  RectTransform& card = SkinPopupFrame(canvas, "UnlockConditionSkin", popup, "UNLOCKED!", Palette::Green(),
                                       &UnlockConditionSkin::skeletonGraphic);
  // The name stands right above the fixed line below, so the two read as one sentence, with the
  // skin's name first.
  popup->mainText = &UiKit::InkLabel(UiKit::Place(card, "Name", {0, -220}, {760, 100}), "Text", "", 76);
  UiKit::InkLabel(UiKit::Place(card, "Pitch", {0, -300}, {760, 70}), "Text", "is yours to wear!", 48);
  // The two buttons are 360 wide with centres at -200 and 200, which leaves 40 between them and 60
  // to each edge of the card.
  UiKit::OnClick(UiKit::Button(card, "UnlockSkinLaterButton", "LATER", {-200, -420}, {360, 150}, Palette::Orange(),
                               Palette::DarkOrange(), 60),
                 *popup, &UnlockConditionSkin::LaterOnClicked);
  UiKit::OnClick(UiKit::Button(card, "UnlockSkinCheckItButton", "CHECK IT", {200, -420}, {360, 150},
                               Palette::Green(), Palette::DarkGreen(), 60),
                 *popup, &UnlockConditionSkin::CheckItOnClicked);
  return *popup;
}

}  // namespace ink
