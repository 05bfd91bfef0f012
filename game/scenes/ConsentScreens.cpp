/*
 * Builds one listener object in the scene and two hidden panels on the canvas, then stores the
 * panels in the listener. Panel makes the part they share, a dimmed backdrop with a titled card,
 * and Build adds the buttons and their handlers to the returned card.
 */
#include "game/scenes/ConsentScreens.h"

#include "engine/core/Scene.h"
#include "game/scenes/UiKit.h"
#include "game/services/AppTrackingListener.h"
#include "game/ui/IOSTrackingPanel.h"
#include "game/ui/IOSTrackingReminderPanel.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

constexpr float kBackdropAlpha = 0.8f;

// A hidden panel over a dimmed backdrop: a card with a title and a line of text; returns the card.
template <class T>
RectTransform& Panel(RectTransform& canvas, const char* name, T*& panel, const char* title, const char* text) {
  // `panel` is a reference to the caller's pointer: its type decides which component T is added,
  // and it is set to that new component. The root is switched off first, so the panel is never
  // active while being built.
  RectTransform& root = RectTransform::Create(canvas, name).Stretch();
  root.gameObject().SetActive(false);
  panel = &root.gameObject().template AddComponent<T>();
  UiKit::Backdrop(root, kBackdropAlpha);
  RectTransform& card = UiKit::Card(root, "Card", {0, 40}, {900, 820}, Palette::Cream(), 64).rectTransform();
  UiKit::InkLabel(card, "Title", title, 66, {0, 280});
  ui::Text& body = UiKit::InkLabel(card, "Text", text, 50);
  body.SetWrap(true);
  // The margins keep the wrapped text clear of the title above and the buttons below.
  body.rectTransform().Stretch(70, 190, 70, 260);
  return card;
}

}  // namespace

AppTrackingListener& ConsentScreens::Build(Scene& scene, RectTransform& canvas) {
  auto& listener = scene.CreateGameObject("AppTrackingListener").AddComponent<AppTrackingListener>();

  IOSTrackingPanel* ask = nullptr;
  RectTransform& askCard = Panel(canvas, "IOSTrackingPanel", ask, "Ads keep Inkguard free",
                                 "Allowing tracking lets the ads you see fit you better. You choose on the next screen.");
  UiKit::OnClick(UiKit::Button(askCard, "ContinueButton", "CONTINUE", {0, -260}, {460, 150}, Palette::Green(),
                               Palette::DarkGreen()),
                 *ask, &IOSTrackingPanel::ShowDialog);

  IOSTrackingReminderPanel* remind = nullptr;
  RectTransform& remindCard = Panel(canvas, "IOSTrackingReminderPanel", remind, "Tracking is off",
                                    "You can allow it any time in the settings of the app.");
  // The panel is passed as the base class on which Deactivate is named, so receiver and handler
  // agree on one type.
  UiKit::OnClick(UiKit::Button(remindCard, "LaterButton", "LATER", {-200, -260}, {360, 150}, Palette::Grey(),
                               Palette::DeepBlue()),
                 static_cast<TrackingPromptPanel&>(*remind), &TrackingPromptPanel::Deactivate);
  UiKit::OnClick(UiKit::Button(remindCard, "SettingsButton", "SETTINGS", {200, -260}, {360, 150}, Palette::Green(),
                               Palette::DarkGreen(), 54),
                 *remind, &IOSTrackingReminderPanel::OpenSettings);

  // Both pointers were set by the Panel calls above, so this step must come after them.
  listener.iosTrackingPanel = ask;
  listener.iosReminderPanel = remind;
  return listener;
}

}  // namespace ink
