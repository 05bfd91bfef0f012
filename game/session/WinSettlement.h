#pragma once

namespace ink {

// What a won level pays: a first win pays the coins of its stars; a better result than a saved
// one or two stars pays only the improvement; anything else pays nothing. (The stars themselves
// are saved whenever they beat the saved ones.)
struct WinSettlement {
  int coinClaim = 0;

  static WinSettlement For(int stars, int savedStars);
};

}  // namespace ink
