/*
 * Writes the coin counter's number, first stopping the panel's own coroutines so none overwrites
 * it later.
 */
#include "game/ui/UiCoinPanel.h"

#include <string>

#include "engine/core/ComponentRegistry.h"

namespace ink {

void UiCoinPanel::UpdateTextCoin(int coin) {
  StopAllCoroutines();
  currentCoin = coin;
  if (ui::Text* text = textCoin.get()) text->SetText(std::to_string(coin));
}

INK_REGISTER_COMPONENT(UiCoinPanel)

}  // namespace ink
