#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/SkinData.h"
#include "game/ui/UiPanel.h"

namespace ink {

class SkinShopButton;
class UiCoinPanel;

// The skin shop: a scrolled grid with a card per skin, the coin counter, and a button that
// gives coins for a rewarded ad. It shows the same whoever opened it (home, pause or the win
// flow).
class UiShop final : public UiPanel {
 public:
  static constexpr int kAdCoins = 15;
  static constexpr float kCoinBurstSeconds = 0.2f;
  static constexpr float kCoinFlightSeconds = 0.6f;

  Ref<UiCoinPanel> coinPanel;
  Prefab skinShopButtonPrefab;
  Ref<ui::RectTransform> contentSkinShop;
  Ref<ui::ScrollRect> scrollRect;
  bool isLoaded = false;
  std::vector<Ref<SkinShopButton>> listSkinShop;
  // The catalogue in display order; the skin controller's when the scene sets none.
  std::vector<SkinData> skinDatas;
  Ref<SkinShopButton> currentSkinChoosed;
  Ref<ui::RectTransform> fromRectt;
  Ref<ui::RectTransform> toRectt;
  Ref<ui::Button> watchAdsBtn;
  // The grid: cards per row and the distance between card centres, canvas pixels.
  int columns = 3;
  Vector2 cellSize{330, 450};

  // The shop of the scene, or null.
  static UiShop* Instance();

  // Shows every card's state again and marks the worn one.
  void RefreshUI();
  // Shows the balance on the shop's counter.
  void ShowCoins();
  void BackOnClicked();
  void WatchAdsToGetCoinClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void MakeCards();
  void FlyAdCoins();

  static inline Ref<UiShop> instance_;
};

}  // namespace ink
