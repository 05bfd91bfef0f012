#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace ink {

// The coin counter: a label the screens set directly, or step by step while coins land.
class UiCoinPanel final : public Behaviour {
 public:
  Ref<ui::Text> textCoin;
  // The value last shown by UpdateTextCoin.
  int currentCoin = 0;

  // Shows `coin` in plain decimal (no grouping) and stops any counting of the panel.
  void UpdateTextCoin(int coin);
};

}  // namespace ink
