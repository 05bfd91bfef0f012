/*
 * Builds the message popups from shared parts. Frame makes the hidden root, the popup component,
 * the backdrop and the card; Body adds the wrapped text; each builder then places its buttons and
 * binds them to methods of the popup. The pool does not build a message at once but keeps a
 * function that does so on demand.
 */
#include "game/scenes/MessageScreens.h"

#include "engine/render/RenderSettings.h"
#include "game/scenes/UiKit.h"
#include "game/ui/MessagePool.h"
#include "game/ui/RateMessage.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UnlockGameModeHalloween.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// The popup's root, backdrop and card; returns the card.
template <class T>
RectTransform& Frame(RectTransform& parent, const char* name, T*& popup, Vector2 cardSize) {
  // The popup comes back through the reference parameter and the card as the result, since callers
  // need both. T must offer a background field; the root stays inactive until the popup is shown.
  RectTransform& root = RectTransform::Create(parent, name).Stretch();
  root.gameObject().SetActive(false);
  popup = &root.gameObject().template AddComponent<T>();
  popup->background = &UiKit::Backdrop(root, UiMessage::kBackdropAlpha);
  return UiKit::Card(root, "Card", {0, 40}, cardSize, Palette::Cream(), 64).rectTransform();
}

// The text starts empty and is reached through mainText, so the wording is set when the popup is
// used. Wrapping and margins keep a long message inside the card.
void Body(UiMessage& popup, RectTransform& card, float y) {
  ui::Text& text = UiKit::InkLabel(card, "Text", "", 60, {0, y});
  text.SetWrap(true);
  text.rectTransform().Stretch(70, 60, 70, 220);
  popup.mainText = &text;
}

}  // namespace

// An empty second caption gives one wide button in the middle. Otherwise two buttons of 360 stand
// at -200 and 200, leaving a gap of 40 between their edges at -20 and 20, and the second one calls
// its own callback.
UiMessage& MessageScreens::BuildMessage(RectTransform& parent, const char* name, const std::string& okCaption,
                                        const std::string& secondCaption) {
  UiMessage* popup = nullptr;
  RectTransform& card = Frame(parent, name, popup, {900, 720});
  Body(*popup, card, 0);
  if (secondCaption.empty()) {
    UiKit::OnClick(UiKit::Button(card, "OkButton", okCaption, {0, -250}, {420, 150}, Palette::Green(),
                                 Palette::DarkGreen()),
                   *popup, &UiMessage::OkOnClick);
  } else {
    UiKit::OnClick(UiKit::Button(card, "OkButton", okCaption, {-200, -250}, {360, 150}, Palette::Green(),
                                 Palette::DarkGreen(), 54),
                   *popup, &UiMessage::OkOnClick);
    UiKit::OnClick(UiKit::Button(card, "SecondButton", secondCaption, {200, -250}, {360, 150}, Palette::Orange(),
                                 Palette::DarkOrange(), 54),
                   *popup, &UiMessage::Callback2OnInvoke);
  }
  return *popup;
}

RateMessage& MessageScreens::BuildRate(RectTransform& parent) {
  RateMessage* popup = nullptr;
  RectTransform& card = Frame(parent, "RateMessage", popup, {900, 820});
  UiKit::InkLabel(card, "Title", "Enjoying Inkguard?", 66, {0, 270});
  // The star handlers stay alive after this function, so they hold a checked reference instead of
  // the local pointer.
  Ref<RateMessage> self(popup);
  for (int i = 0; i < 5; ++i) {
    // Five stars at steps of 150 run from -300 to 300, symmetrical about the card's centre; at 130
    // wide they leave 20 between them.
    auto& star = UiKit::Place(card, "Star", {-300.0f + 150.0f * static_cast<float>(i), 90}, {130, 130})
                     .gameObject()
                     .AddComponent<ui::Image>();
    star.SetSprite(popup->star).SetPreserveAspect(true);
    popup->starTouch[static_cast<size_t>(i)] = &star;
    // The index is captured by value, so each star keeps its own. The array counts from 0 and the
    // rating from 1: the third star has index 2 and reports 3.
    star.gameObject().AddComponent<ui::Button>().onClick.Subscribe([self, i] {
      if (self) self->StarOnClick(i + 1);
    });
  }
  UiKit::OnClick(UiKit::Button(card, "LaterButton", "LATER", {-200, -240}, {360, 150}, Palette::Grey(),
                               Palette::DeepBlue()),
                 *popup, &RateMessage::LaterRate);
  UiKit::OnClick(UiKit::Button(card, "RateButton", "RATE NOW", {200, -240}, {360, 150}, Palette::Green(),
                               Palette::DarkGreen(), 56),
                 *popup, &RateMessage::RateNow);
  return *popup;
}

UnlockGameModeHalloween& MessageScreens::BuildHalloweenOffer(RectTransform& parent) {
  UnlockGameModeHalloween* popup = nullptr;
  RectTransform& card = Frame(parent, "UnlockGameModeHalloween", popup, {900, 760});
  // The card is 760 high, so 380 is its top edge and the ribbon sits half above it.
  RectTransform& ribbon = UiKit::Place(card, "Title", {0, 380}, {640, 140});
  UiKit::Card(ribbon, "Card", {0, 0}, {640, 140}, Palette::Orange(), 70);
  UiKit::Label(ribbon, "Text", "NEW MODE!", 76, {0, 4});
  Body(*popup, card, -20);
  UiKit::OnClick(UiKit::Button(card, "PlayNowButton", "PLAY NOW", {-200, -270}, {360, 150}, Palette::Green(),
                               Palette::DarkGreen(), 54),
                 *popup, &UnlockGameModeHalloween::PlayNowOnClicked);
  UiKit::OnClick(UiKit::Button(card, "LaterButton", "LATER", {200, -270}, {360, 150}, Palette::Grey(),
                               Palette::DeepBlue(), 54),
                 *popup, &UnlockGameModeHalloween::LaterOnClicked);
  return *popup;
}

// The function runs when a message is needed and returns it hidden, as Frame leaves it. Its parent
// must carry a RectTransform, because the result of the lookup is dereferenced directly.
MessagePool& MessageScreens::BuildPool(RectTransform& parent) {
  auto& pool = RectTransform::Create(parent, "MessagePool").Stretch().gameObject().AddComponent<MessagePool>();
  pool.messagePrefab = Prefab([](Scene&, Transform* root) -> GameObject& {
    return BuildMessage(*root->gameObject().GetComponent<RectTransform>(), "Message", "OK").gameObject();
  });
  return pool;
}

}  // namespace ink
