#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/SkinData.h"

namespace ink {

// One card of the shop. An owned skin shows its figure moving and a wear button (or the worn
// mark); a locked one shows its figure still and shaded, with its active condition: the price,
// the ads watched so far, or the level that opens it. Tapping the card wears an owned skin or
// works towards a locked one.
class SkinShopButton final : public Behaviour {
 public:
  static constexpr const char* NOT_ENOUGH_COINS = "Coin not enough!!";

  Ref<ui::Text> nameSkinText;
  // The still, shaded figure of a locked skin.
  Ref<SkeletonAnimation> previewIconSkinImg;
  std::string nameSkin;
  SkinShopType skinShopType = SkinShopType::COST;
  Ref<SkeletonAnimation> mainPreviewAnim;
  std::string mainAnim = "idle";
  Ref<ui::RectTransform> useBtnSkinGO;
  Ref<ui::RectTransform> usedSkinGO;
  Ref<ui::RectTransform> costSkinGO;
  Ref<ui::Text> costText;
  int costUnlockSkin = 0;
  Ref<ui::RectTransform> watchAdsGO;
  Ref<ui::Text> watchAdsCostText;
  int watchAdsTotal = 0;
  int watchAdsRewarded = 0;
  Ref<ui::RectTransform> unlockSkinLevelGO;
  Ref<ui::Text> unlockLevelText;
  int levelUnlockSkin = 0;
  SkinData dataSkin;
  // The card's face, coloured by its state.
  Ref<ui::Image> mainFramImg;
  Color lockedColor, unlockedColor, usedColor;

  // Shows the skin's state; the first call takes `data` as the card's skin.
  void Init(const SkinData& data);
  void UnlockSkinOnClicked();
  void UseThisSkinClicked();
  // Marks the card as worn (the shop's refresh calls it for the worn skin).
  void SelectThisSkin();
  // Owns the skin (logging the purchase) and marks it worn.
  void UnlockSkin();
  void WatchAdsToGetSkin();

  // Wears an owned skin: saved, every character on screen re-dressed, the shop refreshed.
  static void Wear(const std::string& nameAnimSkin);
  // Dresses a screen figure in `skin`, playing `animation` (none: the still setup pose).
  static void Dress(SkeletonAnimation& view, const std::string& skin, const std::string& animation);

 private:
  void HideAll();
  void ShowOwned();
  void ShowLocked();
  // The popup presenting a skin just obtained, whose button wears it.
  void OfferToWear();

  bool hasData_ = false;
};

}  // namespace ink
