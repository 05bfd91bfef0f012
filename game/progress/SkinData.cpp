/*
 * Answers a skin's unlock questions from the progress in SLSystem, keeping no state of its own.
 */
#include "game/progress/SkinData.h"

#include "game/progress/SLSystem.h"

namespace ink {

bool SkinData::IsOwned() const { return SLSystem::IsUnlockSkin(nameAnimSkin); }

bool SkinData::IsMet(const TypeSkinShopUnlockCondition& condition) const {
  switch (condition.typeSkin) {
    case SkinShopType::WATCHADS:
      return SLSystem::GetWatchedAdsSkinCount(nameAnimSkin) >= condition.watchAds;
    case SkinShopType::LEVEL:
      return SLSystem::pLevel() >= condition.unlockLevel;
    case SkinShopType::COST:
      return false;
  }
  return false;
}

// With LEVEL 10 then WATCHADS 3, a reached level of 12 and one ad watched give the WATCHADS
// condition. A COST condition is never met, so the search always stops there.
const TypeSkinShopUnlockCondition& SkinData::ActiveCondition() const {
  for (const TypeSkinShopUnlockCondition& condition : listUnlockCondition) {
    if (!IsMet(condition)) return condition;
  }
  return listUnlockCondition.front();
}

}  // namespace ink
