#pragma once

#include <array>
#include <string>

#include "game/ui/UiMessage.h"

namespace ink {

// The rating prompt: five stars to tap, "later" and "rate now", which leads to the game's page
// in the store. Either answer marks the player as asked.
class RateMessage final : public UiMessage {
 public:
  std::array<Ref<ui::Image>, 5> starTouch;
  std::string star = "star";
  std::string nonStar = "star_empty";

  // Fills the stars below `number` (0 to 5) and empties the rest.
  void StarOnClick(int number);
  void LaterRate();
  void RateNow();

 private:
  void MarkAsked();
};

}  // namespace ink
