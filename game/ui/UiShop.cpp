/*
 * Builds a grid of skin cards at the first opening, refreshes it at each opening, and pays coins
 * for a rewarded ad. RefreshUI pairs cards with skins by their position in the two lists. For an
 * ad the saved balance goes up first, and the flying coins then only replay the gain on the
 * counter. The ad and flight callbacks hold a Ref to the shop and check it, as the shop may be
 * gone when they run.
 */
#include "game/ui/UiShop.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/common/SoundManager.h"
#include "game/progress/SLSystem.h"
#include "game/progress/SkinController.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/ScreenAds.h"
#include "game/ui/SkinShopButton.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiPanelController.h"

namespace ink {

UiShop* UiShop::Instance() { return instance_.get(); }

void UiShop::Awake() {
  UiPanel::Awake();
  instance_ = Ref<UiShop>(this);
}

void UiShop::OnDestroy() {
  // Only the registered shop clears the instance, so destroying an older one leaves a newer one in
  // place.
  if (instance_.get() == this) instance_.reset();
}

void UiShop::OnEnable() {
  UiPanel::OnEnable();
  ShowCoins();
  if (!isLoaded) MakeCards();
  // Each opening starts at the top of the list; StopMovement keeps leftover scrolling from
  // carrying it away.
  if (ui::RectTransform* content = contentSkinShop.get()) content->SetAnchoredPosition({0, 0});
  if (ui::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
  RefreshUI();
}

void UiShop::OnDisable() { StopAllCoroutines(); }

void UiShop::MakeCards() {
  // Limits this to one run per shop object; later openings reuse the cards.
  isLoaded = true;
  if (skinDatas.empty()) {
    if (auto* skins = SkinController::Instance()) skinDatas = skins->listAllSkinData;
  }
  ui::RectTransform* content = contentSkinShop.get();
  if (!content) return;
  int count = static_cast<int>(skinDatas.size());
  // Rounds up so that a part-filled last row gets its height: 7 cards in 3 columns give (7 + 2) /
  // 3 = 3 rows, or 1350 pixels with cells 450 high. `columns` must be above 0.
  int rows = (count + columns - 1) / columns;
  content->SetSize({cellSize.x * static_cast<float>(columns), cellSize.y * static_cast<float>(rows)});
  for (int i = 0; i < count; ++i) {
    GameObject* made = skinShopButtonPrefab.Instantiate(scene(), &content->transform());
    SkinShopButton* card = made ? made->GetComponent<SkinShopButton>() : nullptr;
    if (!card) continue;
    made->SetName("SkinCard_" + skinDatas[static_cast<size_t>(i)].nameAnimSkin);  // pressed by name in scripted runs
    // Rows from the top of the content, centred across.
    float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5f) * cellSize.x;
    // With 330 by 450 cells in 3 columns, x is -330, 0 or 330, and y is -225 for the first row and
    // -675 for the second.
    float y = -(static_cast<float>(i / columns) + 0.5f) * cellSize.y;
    if (auto* rect = made->GetComponent<ui::RectTransform>()) {
      rect->SetAnchor({0.5f, 1.0f}).SetAnchoredPosition({x, y});
    }
    listSkinShop.emplace_back(card);
  }
}

void UiShop::RefreshUI() {
  for (size_t i = 0; i < listSkinShop.size() && i < skinDatas.size(); ++i) {
    SkinShopButton* card = listSkinShop[i].get();
    if (!card) continue;
    card->Init(skinDatas[i]);
    // Worn skins are saved by their skeleton name, so that is what marks the card.
    if (SLSystem::IsCurrentSkin(skinDatas[i].nameAnimSkin)) {
      card->SelectThisSkin();
      currentSkinChoosed = Ref<SkinShopButton>(card);
    }
  }
}

void UiShop::ShowCoins() {
  if (UiCoinPanel* counter = coinPanel.get()) counter->UpdateTextCoin(SLSystem::pCoin());
}

void UiShop::BackOnClicked() {
  StopAllCoroutines();
  if (auto* coins = CoinMoveController::Instance()) coins->ResetPool();
  SoundManager::PlayClick();
  if (auto* panels = UiPanelController::Instance()) panels->BackPanel();
  gameObject().SetActive(false);
}

void UiShop::WatchAdsToGetCoinClicked() {
  SoundManager::PlayClick();
  // The button comes back when the ad is not granted or the coin flight ends, so a second tap does
  // not start another ad meanwhile.
  if (ui::Button* button = watchAdsBtn.get()) button->SetInteractable(false);
  Ref<UiShop> self(this);
  ScreenAds::ShowRewarded([self](bool granted) {
    UiShop* shop = self.get();
    if (!shop) return;
    if (!granted) {
      if (ui::Button* button = shop->watchAdsBtn.get()) button->SetInteractable(true);
      return;
    }
    shop->FlyAdCoins();
  });
}

void UiShop::FlyAdCoins() {
  // Read before the payment, because the counter climbs from the old balance.
  int before = SLSystem::pCoin();
  SLSystem::AddCoins(kAdCoins);  // paid at once, so leaving mid-flight loses nothing
  CoinMoveController* flight = CoinMoveController::Instance();
  ui::RectTransform* from = fromRectt.get();
  ui::RectTransform* to = toRectt.get();
  Ref<UiShop> self(this);
  // Called directly when there is nothing to fly with, or handed to the flight as its last
  // callback. It shows the saved balance, whatever the counter had reached.
  auto done = [self] {
    UiShop* shop = self.get();
    if (!shop) return;
    shop->ShowCoins();
    if (ui::Button* button = shop->watchAdsBtn.get()) button->SetInteractable(true);
  };
  if (!flight || !from || !to) {
    done();
    return;
  }
  // On the heap because the callback outlives this method and its calls share one count. With 100
  // coins before, the third call passes 100 and 3 to CoinSum.
  auto landed = std::make_shared<int>(0);
  flight->CoinMoving(
      *from, *to, kCoinBurstSeconds, kCoinFlightSeconds,
      [self, landed, before] {
        *landed += 1;
        if (self && self->coinPanel) self->coinPanel->UpdateTextCoin(SLSystem::CoinSum(before, *landed));
      },
      done);
}

INK_REGISTER_COMPONENT(UiShop)

}  // namespace ink
