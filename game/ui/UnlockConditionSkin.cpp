/*
 * Dresses a preview character in the skin just opened and keeps the two answers until a button is
 * pressed. RequestMessage fills the popup but does not activate it. Each button runs its own
 * stored callback and hides the popup.
 */
#include "game/ui/UnlockConditionSkin.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"
#include "game/progress/SkinController.h"
#include "game/ui/SkinShopButton.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void UnlockConditionSkin::RequestMessage(std::function<void()> later, std::function<void()> checkIt,
                                         const std::string& skinAnim) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, sound->win_Handshake);
  if (auto* screens = UiController::Instance()) screens->PlayExtraParticle();
  if (SkeletonAnimation* view = skeletonGraphic.get()) SkinShopButton::Dress(*view, skinAnim, showAnim);
  // With no controller or no entry for the skin, the title falls back to the raw skin name.
  const SkinData* data = SkinController::Instance() ? SkinController::Instance()->Find(skinAnim) : nullptr;
  if (ui::Text* text = mainText.get()) text->SetText(data ? data->nameSkin : skinAnim);
  laterCallback = std::move(later);
  checkItCallback = std::move(checkIt);
}

void UnlockConditionSkin::PlayOpenSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, soundOpen);
}

void UnlockConditionSkin::LaterOnClicked() {
  if (auto* panels = UiPanelController::Instance()) {
    if (UiPanel* top = panels->GetLastPopup()) top->gameObject().SetActive(true);
  }
  SoundManager::PlayClick();
  gameObject().SetActive(false);
  // Taken into a local first, so the callback may store a new answer without destroying the
  // function that is running.
  std::function<void()> run = std::move(laterCallback);
  if (run) run();
}

void UnlockConditionSkin::CheckItOnClicked() {
  SoundManager::PlayClick();
  std::function<void()> run = std::move(checkItCallback);
  if (run) run();
  // Unlike the later button, this one hides the popup only after its callback has run.
  gameObject().SetActive(false);
}

INK_REGISTER_COMPONENT(UnlockConditionSkin)

}  // namespace ink
