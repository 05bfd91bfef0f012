#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldRef.h"
#include "game/progress/TypeSkinShopUnlockCondition.h"

namespace ink {

// One skin of the catalogue. `nameAnimSkin` is the skin of the character's skeleton and the
// skin's identity in the saved data; `nameSkin` is only shown.
struct SkinData {
  int ID = 0;  // sent with the shop's purchase event
  std::string nameSkin;
  std::string nameAnimSkin;
  bool unlockedStart = false;
  // Announce the skin after the win at which its level condition is met.
  bool showPopupWhenUnlock = true;
  std::vector<TypeSkinShopUnlockCondition> listUnlockCondition;

  bool IsOwned() const;
  // Whether the condition is met by the saved progress; a price never is until paid.
  bool IsMet(const TypeSkinShopUnlockCondition& condition) const;
  // The first condition in list order not yet met, or the first one when all are. The
  // catalogue guarantees at least one condition.
  const TypeSkinShopUnlockCondition& ActiveCondition() const;

  void Reflect(FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("nameSkin", nameSkin);
    v.Field("nameAnimSkin", nameAnimSkin);
    v.Field("unlockedStart", unlockedStart);
    v.Field("showPopupWhenUnlock", showPopupWhenUnlock);
    v.Field("listUnlockCondition", listUnlockCondition);
  }
};

}  // namespace ink
