#pragma once

#include "engine/core/FieldRef.h"
#include "game/progress/SkinShopType.h"

namespace ink {

// One step towards a skin; only the field of its type counts.
struct TypeSkinShopUnlockCondition {
  SkinShopType typeSkin = SkinShopType::COST;
  int cost = 0;         // coins
  int watchAds = 0;     // rewarded ads
  int unlockLevel = 0;  // reached NORMAL level

  void Reflect(FieldVisitor& v) {
    v.Field("typeSkin", typeSkin);
    v.Field("cost", cost);
    v.Field("watchAds", watchAds);
    v.Field("unlockLevel", unlockLevel);
  }
};

}  // namespace ink
