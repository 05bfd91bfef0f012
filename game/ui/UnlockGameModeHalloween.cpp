/*
 * Fills and shows the mode's announcement, and closes it before running the chosen answer. The
 * offer is recorded when the popup is requested, not when it is answered, so leaving it unanswered
 * still counts.
 */
#include "game/ui/UnlockGameModeHalloween.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/SoundManager.h"
#include "game/ui/UiController.h"

namespace ink {

void UnlockGameModeHalloween::Request(std::function<void()> callbackLater, std::function<void()> callbackPlayNow) {
  PlayerPrefs::SetInt(UiController::HALLOWEEN_POPUP_KEY, 1);
  laterAc = std::move(callbackLater);
  playNowAc = std::move(callbackPlayNow);
  if (ui::Text* text = mainText.get()) text->SetText(TEXT);
  gameObject().SetActive(true);
}

void UnlockGameModeHalloween::LaterOnClicked() {
  gameObject().SetActive(false);
  // Runs a copy, so a callback that makes a new request can replace the member while it is
  // running.
  if (auto later = laterAc) later();
}

void UnlockGameModeHalloween::PlayNowOnClicked() {
  SoundManager::PlayClick();
  gameObject().SetActive(false);
  if (auto playNow = playNowAc) playNow();
}

INK_REGISTER_COMPONENT(UnlockGameModeHalloween)

}  // namespace ink
