#pragma once

#include <string>

namespace ink {

class MessagePool;
class RateMessage;
class UiMessage;
class UnlockGameModeHalloween;
namespace ui {
class RectTransform;
}

// The layouts of the message popups: a dimmed backdrop, a card with the text and one or two
// buttons. Each is built hidden.
class MessageScreens {
 public:
  // One button when `secondCaption` is empty, else two side by side.
  static UiMessage& BuildMessage(ui::RectTransform& parent, const char* name, const std::string& okCaption,
                                 const std::string& secondCaption = {});
  static RateMessage& BuildRate(ui::RectTransform& parent);
  // The one-time HALLOWEEN offer: a pumpkin-orange title, its text, PLAY NOW and LATER.
  static UnlockGameModeHalloween& BuildHalloweenOffer(ui::RectTransform& parent);
  // The pool of short one-button messages, filling `parent`; it builds each popup when first needed.
  static MessagePool& BuildPool(ui::RectTransform& parent);
};

}  // namespace ink
