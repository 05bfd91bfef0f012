#pragma once

#include <functional>

#include "game/ui/UiMessage.h"

namespace ink {

// The one-time popup announcing the HALLOWEEN mode, with "later" and "play now". Asking for it
// records that it was offered, so it never comes again.
class UnlockGameModeHalloween final : public UiMessage {
 public:
  static constexpr const char* TEXT = "HALLOWEEN MODE\nis open!\nSpooky new levels are waiting.";

  std::function<void()> laterAc;
  std::function<void()> playNowAc;

  // Records the offer, keeps both answers and shows the popup. The caller pushes it.
  void Request(std::function<void()> callbackLater, std::function<void()> callbackPlayNow);
  void LaterOnClicked();
  void PlayNowOnClicked();
};

}  // namespace ink
