#pragma once

namespace ink {

class MessageUseSkinUi;
class UiShop;
class UnlockConditionSkin;
namespace ui {
class RectTransform;
}

// The layouts of the skin shop, its card, and the two skin popups: the one that offers to wear a
// skin just obtained and the one that announces a skin opened by level.
class ShopScreen {
 public:
  static UiShop& Build(ui::RectTransform& canvas);
  static MessageUseSkinUi& BuildUseSkin(ui::RectTransform& canvas);
  static UnlockConditionSkin& BuildUnlockCondition(ui::RectTransform& canvas);
};

}  // namespace ink
