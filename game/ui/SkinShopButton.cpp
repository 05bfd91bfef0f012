/*
 * Draws a shop card from saved progress and handles its taps. Init is the single redraw: it hides
 * every part, then shows the owned or the locked state, and the tap and ad paths end by calling it
 * again. Unlocking and wearing are separate steps: UnlockSkin saves ownership, while Wear saves
 * the choice, usually after the player accepts the popup from OfferToWear. The locked drawing also
 * fills the condition fields that the tap handlers rely on, so Init must run before a tap.
 */
#include "game/ui/SkinShopButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/services/FireBaseManager.h"
#include "game/session/GameManager.h"
#include "game/ui/MessagePool.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/UiController.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiShop.h"

namespace ink {

namespace {

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  // Unset parts are skipped, so a card may lack some of them.
  if (T* p = part.get()) p->gameObject().SetActive(shown);
}

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->SetText(text);
}


// The level a purchase happened in: the one being played when the shop was opened from play.
int PurchaseLevel() {
  GameManager* game = GameManager::Instance();
  UiController* screens = UiController::Instance();
  // A frozen game counts as play even if the gameplay screen is inactive. Otherwise that screen
  // must be active, and outside play the result is -1.
  bool inPlay = Time::timeScale() == 0.0f;
  if (screens && screens->gameplayUi) inPlay = inPlay || screens->gameplayUi->gameObject().activeInHierarchy();
  return game && inPlay ? game->pLevelCurrent : -1;
}

}  // namespace

void SkinShopButton::Dress(SkeletonAnimation& view, const std::string& skin, const std::string& animation) {
  // The fields are set first, so that Initialize(true) starts from the new skin and animation and
  // not from the earlier ones.
  view.initialSkinName = skin;
  view.animationName = animation;
  view.loop = true;
  view.Initialize(true);
}

// Static and given the skin by name, so the popup's callback can still wear it after the card is
// gone. The choice is saved before the event and the refresh, for whatever reads it there.
void SkinShopButton::Wear(const std::string& nameAnimSkin) {
  SLSystem::SetSkin(nameAnimSkin);
  GameManager::eventChanged.Raise();
  if (UiShop* shop = UiShop::Instance()) shop->RefreshUI();
}

void SkinShopButton::Init(const SkinData& data) {
  // Only the first call stores its data. Later calls redraw the same skin whatever they pass, so a
  // card can't be handed another skin this way.
  if (!hasData_) {
    dataSkin = data;
    nameSkin = data.nameSkin;
    hasData_ = true;
  }
  SetText(nameSkinText, nameSkin);
  HideAll();
  // Recorded before ownership is asked, so that a starting skin needs no purchase.
  if (dataSkin.unlockedStart) SLSystem::SetUnlockSkin(dataSkin.nameAnimSkin);
  if (dataSkin.IsOwned()) {
    ShowOwned();
  } else {
    ShowLocked();
  }
}

void SkinShopButton::HideAll() {
  SetShown(mainPreviewAnim, false);
  SetShown(previewIconSkinImg, false);
  SetShown(costSkinGO, false);
  SetShown(watchAdsGO, false);
  SetShown(unlockSkinLevelGO, false);
  SetShown(usedSkinGO, false);
  SetShown(useBtnSkinGO, false);
}

void SkinShopButton::ShowOwned() {
  bool worn = SLSystem::IsCurrentSkin(dataSkin.nameAnimSkin);
  if (SkeletonAnimation* view = mainPreviewAnim.get()) {
    view->gameObject().SetActive(true);
    Dress(*view, dataSkin.nameAnimSkin, mainAnim);
  }
  if (ui::Image* frame = mainFramImg.get()) frame->SetColor(worn ? usedColor : unlockedColor);
  // Just one of the two shows: the mark for the skin in use, the button for other owned skins.
  SetShown(worn ? usedSkinGO : useBtnSkinGO, true);
}

void SkinShopButton::ShowLocked() {
  if (SkeletonAnimation* icon = previewIconSkinImg.get()) {
    icon->gameObject().SetActive(true);
    Dress(*icon, dataSkin.nameAnimSkin, "");
  }
  // Copied to the card because UnlockSkinOnClicked and the ad callback decide by these fields, not
  // by the condition itself.
  const TypeSkinShopUnlockCondition& active = dataSkin.ActiveCondition();
  skinShopType = active.typeSkin;
  costUnlockSkin = active.cost;
  watchAdsTotal = active.watchAds;
  levelUnlockSkin = active.unlockLevel;
  if (ui::Image* frame = mainFramImg.get()) frame->SetColor(lockedColor);
  switch (skinShopType) {
    case SkinShopType::LEVEL:
      SetShown(unlockSkinLevelGO, true);
      SetText(unlockLevelText, "UNLOCK AT LEVEL " + std::to_string(levelUnlockSkin));
      // Reaching the level is enough: for unlock level 12, a player at 12 gets the skin and one at
      // 11 doesn't.
      if (SLSystem::pLevel() >= levelUnlockSkin) {
        // Reached since the card was last shown: the skin is the player's now.
        SLSystem::SetUnlockSkin(dataSkin.nameAnimSkin);
        // This second pass takes the level label down again through HideAll. It ends the recursion
        // as long as IsOwned reports the unlock just saved.
        Init(dataSkin);
      }
      break;
    case SkinShopType::WATCHADS:
      // The saved count replaces the field at each locked redraw; 2 watched of 5 reads "2/5".
      watchAdsRewarded = SLSystem::GetWatchedAdsSkinCount(dataSkin.nameAnimSkin);
      SetShown(watchAdsGO, true);
      SetText(watchAdsCostText, std::to_string(watchAdsRewarded) + "/" + std::to_string(watchAdsTotal));
      break;
    case SkinShopType::COST:
      SetShown(costSkinGO, true);
      SetText(costText, std::to_string(costUnlockSkin));
      break;
  }
}

// An owned skin is worn at once; a locked one is handled by its condition. A LEVEL skin can't be
// bought, so its tap gives only the click and the redraw, which checks the level again.
void SkinShopButton::UnlockSkinOnClicked() {
  SoundManager::PlayClick();
  if (dataSkin.IsOwned()) {
    Wear(dataSkin.nameAnimSkin);
  } else if (skinShopType == SkinShopType::WATCHADS) {
    WatchAdsToGetSkin();
  } else if (skinShopType == SkinShopType::COST) {
    // Having exactly the price is enough: 500 coins buy a skin costing 500 and leave 0.
    if (SLSystem::pCoin() < costUnlockSkin) {
      Log::Error("Cost not enough!!");
      if (auto* messages = MessagePool::Instance()) messages->RequestMessage(NOT_ENOUGH_COINS, {});
    } else {
      Log::Info("Unlocked Skin -- Congrats");
      // Comes before the coins are taken, so the logged pCOIN is the balance before payment.
      UnlockSkin();
      SLSystem::AddCoins(-costUnlockSkin);
      OfferToWear();
      // Shown after the deduction, so the shop displays the new balance.
      if (UiShop* shop = UiShop::Instance()) shop->ShowCoins();
    }
  }
  Init(dataSkin);
}

void SkinShopButton::UseThisSkinClicked() {
  if (!dataSkin.IsOwned()) return;
  SoundManager::PlayClick();
  Wear(dataSkin.nameAnimSkin);
}

// Raises no event and asks for no refresh: the shop's refresh calls this, and a refresh from here
// would call back into it.
void SkinShopButton::SelectThisSkin() {
  if (!dataSkin.IsOwned()) return;
  SLSystem::SetSkin(dataSkin.nameAnimSkin);
  SetShown(costSkinGO, false);
  SetShown(watchAdsGO, false);
  SetShown(unlockSkinLevelGO, false);
  SetShown(useBtnSkinGO, false);
  SetShown(usedSkinGO, true);
  if (ui::Image* frame = mainFramImg.get()) frame->SetColor(usedColor);
}

void SkinShopButton::UnlockSkin() {
  FireBaseManager::Send("Shop_" + std::to_string(dataSkin.ID),
                        {{"pCOIN", SLSystem::pCoin()}, {"pLEVEL", PurchaseLevel()}});
  SLSystem::SetUnlockSkin(dataSkin.nameAnimSkin);
  SetShown(costSkinGO, false);
  SetShown(watchAdsGO, false);
  SetShown(unlockSkinLevelGO, false);
  // Lasts at most until the caller's Init, which redraws from the saved choice and shows the wear
  // button if another skin is still worn.
  SetShown(usedSkinGO, true);
  GameManager::eventChanged.Raise();
  if (UiShop* shop = UiShop::Instance()) shop->RefreshUI();
}

void SkinShopButton::OfferToWear() {
  UiController* screens = UiController::Instance();
  if (!screens) return;
  // A local copy lets the callback own the name without holding the card.
  std::string skin = dataSkin.nameAnimSkin;
  screens->ShowUseSkinUi(skin, nameSkin, [skin] { Wear(skin); });
}

void SkinShopButton::WatchAdsToGetSkin() {
  // The card may be destroyed while the ad runs; the Ref then gives null and no view is counted.
  Ref<SkinShopButton> self(this);
  ScreenAds::ShowRewarded([self](bool granted) {
    SkinShopButton* card = self.get();
    if (!granted || !card) return;
    const std::string& skin = card->dataSkin.nameAnimSkin;
    SLSystem::SetWatchedAdsSkinCount(skin, SLSystem::GetWatchedAdsSkinCount(skin) + 1);
    // Raised alongside the saved count, because the field is reloaded only by the Init below. With
    // 2 of 3 watched, this makes 3 and the check that follows unlocks the skin.
    ++card->watchAdsRewarded;
    if (card->watchAdsRewarded >= card->watchAdsTotal) {
      card->UnlockSkin();
      card->OfferToWear();
    }
    Log::Info("You have to watch {} ads to unlock this skin!", std::max(0, card->watchAdsTotal - card->watchAdsRewarded));
    // The answer comes after the tap's own refresh: show the new count now.
    card->Init(card->dataSkin);
  });
}

INK_REGISTER_COMPONENT(SkinShopButton)

}  // namespace ink
