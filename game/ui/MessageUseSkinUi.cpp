/*
 * Holds one offered skin and its callback from RequestUi until the button is pressed.
 * UseSkinOnClicked then uses up both: it leaves the panel stack, saves the skin as owned and worn,
 * announces the change and runs the callback.
 */
#include "game/ui/MessageUseSkinUi.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/ui/SkinShopButton.h"
#include "game/ui/UiController.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void MessageUseSkinUi::RequestUi(const std::string& skin, const std::string& animName,
                                 std::function<void()> callback) {
  animSkin = skin;
  callbackUse = std::move(callback);
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxOther, sound->win_Handshake);
  if (ui::Text* name = nameSkinTMP.get()) name->SetText(animName);
  if (auto* screens = UiController::Instance()) screens->PlayExtraParticle();
  if (SkeletonAnimation* view = animSkeleton.get()) SkinShopButton::Dress(*view, animSkin, showAnim);
  gameObject().SetActive(true);
}

void MessageUseSkinUi::PlayOpenSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxWinLose, soundOpen);
}

void MessageUseSkinUi::UseSkinOnClicked() {
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  SoundManager::PlayClick();
  gameObject().SetActive(false);
  SLSystem::SetUnlockSkin(animSkin);
  // Both saves come before the change event, so that a listener reading the current skin finds the
  // new one.
  SLSystem::SetSkin(animSkin);
  // Worn at once by every character on screen, whoever offered the skin.
  GameManager::eventChanged.Raise();
  // Moved out and cleared before the call: a callback that requests this popup again can store its
  // own callback without losing it here, and a second press runs nothing.
  std::function<void()> run = std::move(callbackUse);
  callbackUse = nullptr;
  if (run) run();
}

INK_REGISTER_COMPONENT(MessageUseSkinUi)

}  // namespace ink
