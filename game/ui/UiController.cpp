#include "game/ui/UiController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/drawing/PencilEnergyUi.h"
#include "game/ui/RateMessage.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UiController::ShowPanel(UiPanel& panel, bool active) {
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(panel);
  panel.gameObject().SetActive(active);
}

void UiController::LoadUi(int pLevel, float lengthDraw) {
  if (UiGameplay* hud = gameplayUi.get()) hud->Init(pLevel, lengthDraw);
}

void UiController::SetupThreeStarLength(float threeStarLength, int percentThreeStarLength) {
  if (UiGameplay* hud = gameplayUi.get()) hud->SetupThreeStarLength(threeStarLength, percentThreeStarLength);
}

void UiController::RequestTimerEndGame(std::function<void()> callback) {
  if (UiGameplay* hud = gameplayUi.get()) hud->RequestClockTimer(UiGameplay::kClockSeconds, std::move(callback));
}

void UiController::LoseShow() {
  if (UiGameplay* hud = gameplayUi.get()) hud->LoseShow();
}

void UiController::SetShowUnlockNewSkinEvents(bool isLater, bool isCheckIt) {
  unlockNewSkinIsLater = isLater;
  unlockNewSkinIsCheckIt = isCheckIt;
}

void UiController::OpenUnlockAllLevel(const std::string& content, std::function<void()> callback) {
  UiMessage* popup = unlockAllLevelPopup.get();
  if (!popup) return;
  popup->RequestMessage(content, std::move(callback), {});
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
}

void UiController::OpenUnlockNewChapter(int chapterUnlock, std::function<void()> callbackPlayNow,
                                        std::function<void()> callbackLater) {
  Log::Info("Show popup unlock chapter: {}", chapterUnlock);
  UiMessage* popup = unlockNewChapter.get();
  if (!popup) return;
  popup->RequestMessage("Congratulations!\nYou unlocked new chapter in Halloween mode\nTry now!!",
                        std::move(callbackPlayNow), std::move(callbackLater));
  if (auto* panels = UiPanelController::Instance()) panels->PushPanel(*popup);
}

void UiController::ShowRateUi() {
  if (RateMessage* rate = rateUi.get()) rate->RequestMessage("", {}, {});
}

void UiController::UpdateLengthPencil(float currentLength) {
  if (auto* meter = PencilEnergyUi::Instance()) meter->UpdateEnergy(currentLength);
}

INK_REGISTER_COMPONENT(UiController)

}  // namespace ink
